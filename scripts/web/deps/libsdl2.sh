# SDL2 for the browser: video (WebGL through EGL), events, audio (Web Audio) and
# timers. Subsystems the game does not use in a browser are left out; SDL keeps
# their functions as stubs that report the subsystem missing. No threads, as
# the page runs without SharedArrayBuffer.
build_recipe() {
  step="libsdl2: configure"
  run "$LOGS/libsdl2-configure.log" emcmake cmake -S "$SRC" -B "$BUILD" \
    -C "$HERE/sdl2-cache.cmake" \
    -DCMAKE_BUILD_TYPE=MinSizeRel -DCMAKE_INSTALL_PREFIX="$BUILD/install" \
    -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_CCACHE=OFF \
    -DSDL2_DISABLE_SDL2MAIN=ON -DSDL2_DISABLE_UNINSTALL=ON \
    -DSDL_THREADS=OFF -DSDL_RENDER=OFF -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF \
    -DSDL_HIDAPI=OFF -DSDL_POWER=OFF -DSDL_SENSOR=OFF -DSDL_LOCALE=OFF \
    -DSDL_MISC=OFF -DSDL_FILESYSTEM=OFF -DSDL_OPENGL=OFF \
    -DSDL_DISKAUDIO=OFF -DSDL_DUMMYAUDIO=OFF -DSDL_DUMMYVIDEO=OFF -DSDL_OFFSCREEN=OFF
  step="libsdl2: build"
  run "$LOGS/libsdl2-build.log" cmake --build "$BUILD" -j "$JOBS"
  step="libsdl2: install"
  run "$LOGS/libsdl2-install.log" cmake --install "$BUILD"
  run "$LOGS/libsdl2-install.log" install_sdl2
}

install_sdl2() {
  cp "$BUILD/install/lib/libSDL2.a" "$OUT/lib/"
  rm -rf "$OUT/include/SDL2"
  cp -R "$BUILD/install/include/SDL2" "$OUT/include/"
}
