target_link_libraries(bench_video PRIVATE engine_video engine_ui engine_graphics engine_loop engine_input engine_core
                                          PkgConfig::SINKHOLE_FFMPEG)
target_compile_definitions(bench_video PRIVATE SINKHOLE_PROMO_CLIP="${CMAKE_BINARY_DIR}/share/sinkhole/Video/promo.mp4")
add_dependencies(bench_video sinkhole_video)
