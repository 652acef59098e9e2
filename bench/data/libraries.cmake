target_link_libraries(bench_data PRIVATE framework_data engine_web engine_loop engine_ui engine_graphics engine_files engine_core
                                         PkgConfig::SINKHOLE_HTTPLIB)
