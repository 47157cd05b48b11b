// The two ways a file path separates its folders: the rules that pick a file name out of a path
// (the settings file's extension, the application title) know both, so that each runs the same
// on either system and can be tested on one.
#pragma once

// Which characters end the folder part of a path.
enum class PathStyle {
    Windows, // backslash and drive colon
    Posix,   // forward slash
};

// The style of the system the program was built for.
#ifdef _WIN32
inline constexpr PathStyle NativePathStyle = PathStyle::Windows;
#else
inline constexpr PathStyle NativePathStyle = PathStyle::Posix;
#endif
