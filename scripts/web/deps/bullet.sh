# Bullet's collision, dynamics and linear-math libraries in single precision,
# as Debian's desktop package builds them. Each library is compiled as the one
# translation unit that Bullet ships for it (src/bt*All.cpp includes every
# source file of the library): three compiler runs instead of some two
# hundred, where emcc's start-up time is most of the cost. Two of those files
# define a local MAX_ITERATIONS each before using it, hence the silenced
# redefinition warning.
# Built at -O2: the physics step runs every frame for every runner, and at -Os
# a step of 100 bodies took about 4.5 times as long for a wasm only 6 % smaller.
BULLET_LIBRARIES=(LinearMath:btLinearMathAll BulletCollision:btBulletCollisionAll
  BulletDynamics:btBulletDynamicsAll)

build_recipe() {
  step="bullet: compile"
  cd "$SRC/src"
  run "$LOGS/bullet-compile.log" emcc_compile -O2 -DNDEBUG -I. -Wno-macro-redefined -- \
    btLinearMathAll.cpp btBulletCollisionAll.cpp btBulletDynamicsAll.cpp
  step="bullet: archive"
  run "$LOGS/bullet-archive.log" archive_bullet
  step="bullet: install"
  run "$LOGS/bullet-install.log" install_bullet_headers
}

archive_bullet() {
  local entry
  for entry in "${BULLET_LIBRARIES[@]}"; do
    rm -f "$OUT/lib/lib${entry%%:*}.a"
    emar rcs "$OUT/lib/lib${entry%%:*}.a" "$BUILD/obj/${entry#*:}.o"
  done
}

# The headers laid out as Debian's package lays them out under include/bullet.
install_bullet_headers() {
  rm -rf "$OUT/include/bullet"
  mkdir -p "$OUT/include/bullet"
  cp btBulletCollisionCommon.h btBulletDynamicsCommon.h "$OUT/include/bullet/"
  find LinearMath BulletCollision BulletDynamics -name '*.h' -exec cp --parents {} "$OUT/include/bullet/" \;
}
