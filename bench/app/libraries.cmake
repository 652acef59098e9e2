target_link_libraries(bench_app PRIVATE app_lib)
target_compile_definitions(bench_app PRIVATE SINKHOLE_CONTENT_DIR="${SINKHOLE_CONTENT_DIR}")
