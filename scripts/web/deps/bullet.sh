# Bullet's collision, dynamics and linear-math libraries in single precision,
# as Debian's desktop package builds them. Built at -O2: the physics step runs
# every frame for every runner, so speed matters more here than size.
build_recipe() {
  step="bullet: configure"
  run "$LOGS/bullet-configure.log" emcmake cmake -S "$SRC" -B "$BUILD" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
    -DBUILD_SHARED_LIBS=OFF -DUSE_DOUBLE_PRECISION=OFF -DUSE_GRAPHICAL_BENCHMARK=OFF \
    -DBUILD_CPU_DEMOS=OFF -DBUILD_BULLET2_DEMOS=OFF -DBUILD_OPENGL3_DEMOS=OFF \
    -DBUILD_EXTRAS=OFF -DBUILD_UNIT_TESTS=OFF -DBUILD_PYBULLET=OFF \
    -DBUILD_ENET=OFF -DBUILD_CLSOCKET=OFF -DINSTALL_LIBS=OFF
  step="bullet: build"
  run "$LOGS/bullet-build.log" cmake --build "$BUILD" -j "$JOBS" \
    --target LinearMath BulletCollision BulletDynamics
  step="bullet: install"
  run "$LOGS/bullet-install.log" install_bullet
}

# The libraries, and the headers laid out as Debian's package lays them out
# under include/bullet.
install_bullet() {
  local lib
  for lib in LinearMath BulletCollision BulletDynamics; do
    find "$BUILD" -name "lib$lib.a" -exec cp {} "$OUT/lib/" \;
  done
  rm -rf "$OUT/include/bullet"
  mkdir -p "$OUT/include/bullet"
  cd "$SRC/src"
  cp btBulletCollisionCommon.h btBulletDynamicsCommon.h "$OUT/include/bullet/"
  find LinearMath BulletCollision BulletDynamics -name '*.h' -exec cp --parents {} "$OUT/include/bullet/" \;
}
