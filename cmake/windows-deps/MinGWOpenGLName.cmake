# SFML's installed package names the system library OpenGL32; MinGW's file is libopengl32.a, and the names of
# files on Linux are case-sensitive. Run with -DFILE=<SFML's cmake/SFMLConfigDependencies.cmake.in>.
file(READ "${FILE}" text)
string(REPLACE "\"OpenGL32\"" "\"opengl32\"" text "${text}")
file(WRITE "${FILE}" "${text}")
