target_link_libraries(bench_game PRIVATE game)
target_compile_definitions(bench_game PRIVATE SINKHOLE_CONTENT_DIR="${SINKHOLE_CONTENT_DIR}")
