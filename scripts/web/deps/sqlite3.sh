# SQLite as the amalgamation, which the host generates from the source tree
# (`configure && make sqlite3.c`, host compiler and tclsh), compiled for wasm
# without threads and without loadable extensions (neither exists in a page).
build_recipe() {
  step="sqlite3: configure (host)"
  cd "$BUILD"
  run "$LOGS/sqlite3-configure.log" "$SRC/configure" --disable-tcl --disable-readline
  step="sqlite3: amalgamation (host)"
  run "$LOGS/sqlite3-amalgamation.log" make -j "$JOBS" sqlite3.c
  step="sqlite3: compile"
  run "$LOGS/sqlite3-compile.log" emcc_archive "$OUT/lib/libsqlite3.a" \
    -Os -DNDEBUG -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -- sqlite3.c
  step="sqlite3: install"
  run "$LOGS/sqlite3-install.log" cp sqlite3.h "$OUT/include/"
}
