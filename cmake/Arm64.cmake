# Cross-compiles for 64-bit ARM Linux, and runs what the build runs under user-mode emulation.
# The target's libraries are Debian's arm64 packages unpacked into one folder: `scripts/setup arm64`
# makes it, so that nothing for another architecture is installed beside the machine's own.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_SYSROOT ${CMAKE_CURRENT_LIST_DIR}/../build/sysroot-arm64)
cmake_path(NORMAL_PATH CMAKE_SYSROOT)

set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The software GL driver's compiled shaders crash when qemu maps their data more than 4 GB away.
# In those 4 GB, the C library would reserve a 64 MB heap for each thread that it finds busy, here
# and there, until no gap is left for the largest pictures (a 4096x5464 one takes 700 MB). With one
# heap for all threads, the room stays in one piece.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -R 4G -E MALLOC_ARENA_MAX=1 -L ${CMAKE_SYSROOT})
