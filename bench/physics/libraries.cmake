# The physics benchmarks use the engine's physics module; the bare-world
# comparison also builds a Bullet world directly.
pkg_check_modules(SINKHOLE_BENCH_BULLET REQUIRED IMPORTED_TARGET bullet)
target_link_libraries(bench_physics PRIVATE engine_physics engine_loop engine_core PkgConfig::SINKHOLE_BENCH_BULLET)
