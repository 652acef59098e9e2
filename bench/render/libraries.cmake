target_link_libraries(bench_render PRIVATE engine_draw engine_render engine_window engine_view engine_physics engine_animation
                                           engine_graphics engine_core)
