# GLU's polygon tessellator (libtess) and its error strings (libutil's error.c
# and glue.c): the game triangulates outlines with holes through it, names its
# errors with gluErrorString, and uses nothing else of GLU. priorityq-heap.c is
# included by priorityq.c rather than compiled on its own.
build_recipe() {
  step="libglu: compile"
  cd "$SRC"
  run "$LOGS/libglu-compile.log" emcc_archive "$OUT/lib/libGLU.a" \
    -Os -DNDEBUG -Iinclude -Isrc/include -- \
    src/libtess/dict.c src/libtess/geom.c src/libtess/memalloc.c src/libtess/mesh.c \
    src/libtess/normal.c src/libtess/priorityq.c src/libtess/render.c \
    src/libtess/sweep.c src/libtess/tess.c src/libtess/tessmono.c \
    src/libutil/error.c src/libutil/glue.c
  step="libglu: install"
  mkdir -p "$OUT/include/GL"
  run "$LOGS/libglu-install.log" cp include/GL/glu.h "$OUT/include/GL/"
}
