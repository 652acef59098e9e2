# SDL_mixer with the WAV decoder only (the game's sounds are WAV). Its sources
# guard every other decoder behind a MUSIC_* define, so compiling them all with
# MUSIC_WAV alone leaves just the mixer and WAV/AIFF/VOC loading.
build_recipe() {
  step="libsdl2-mixer: compile"
  cd "$SRC"
  run "$LOGS/libsdl2-mixer-compile.log" emcc_archive "$OUT/lib/libSDL2_mixer.a" \
    -Os -DNDEBUG -DMUSIC_WAV -Iinclude -Isrc -Isrc/codecs -I"$OUT/include/SDL2" -- \
    src/*.c src/codecs/*.c
  step="libsdl2-mixer: install"
  run "$LOGS/libsdl2-mixer-install.log" cp include/SDL_mixer.h "$OUT/include/SDL2/"
}
