#include "application_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct TitleRow {
    const char* name;
    std::string_view path;
    PathStyle style;
    std::string title;
};

TEST(ApplicationTitle, IsTheFileNameBeforeItsFirstFullStopWithTheRestInLowerCase) {
    const TitleRow rows[] = {
        {"upper case with extension", "C:\\Tools\\REZAREV.EXE", PathStyle::Windows, "Rezarev"},
        {"several full stops", "D:\\Bin\\Port.Tool.exe", PathStyle::Windows, "Port"},
        {"first letter keeps its case", "C:\\segmentor.exe", PathStyle::Windows, "segmentor"},
        {"dotted folder", "C:\\My.Tools\\SegMentor", PathStyle::Windows, "Segmentor"},
        {"drive colon is no folder end", "C:SEG.EXE", PathStyle::Windows, "C:seg"},
        {"forward slash is a name character on Windows", "C:\\a/B.exe", PathStyle::Windows, "a/b"},
        {"posix folder", "/opt/tools/REZAREV.EXE", PathStyle::Posix, "Rezarev"},
        {"posix dotted folder", "/home/a.b/SegMentor", PathStyle::Posix, "Segmentor"},
        {"backslash is a name character on posix", "/usr/bin/A\\B", PathStyle::Posix, "A\\b"},
        {"relative name", "TOOL", PathStyle::Posix, "Tool"},
        {"name that starts with a full stop", "/opt/.Hidden", PathStyle::Posix, ""},
        {"Cyrillic capitals", "C:\\СЕГМЕНТОР.exe", PathStyle::Windows, "Сегментор"},
        {"Cyrillic Ё and Latin-1", "/bin/ЁЖÉÀ×", PathStyle::Posix, "Ёжéà×"},
        {"byte that is not UTF-8",
         "/bin/A\xff"
         "B",
         PathStyle::Posix,
         "A\xff"
         "b"},
    };
    for (const TitleRow& row : rows)
        EXPECT_EQ(applicationTitle(row.path, row.style), row.title) << row.name;
}

TEST(ErrorBoxText, EndsWithAFullStopWhenTheLastCharacterSortsAfterIt) {
    const std::pair<std::string_view, std::string_view> rows[] = {
        {"", ""},
        {"Access denied", "Access denied."},
        {"Error 5", "Error 5."},
        {"Done.", "Done."},
        {"Stop!", "Stop!"},
        {"(none)", "(none)"},
        {"/tmp/", "/tmp/."},
        {"Нет доступа", "Нет доступа."},
    };
    for (const auto& [message, text] : rows)
        EXPECT_EQ(errorBoxText(message), text) << message;
}

} // namespace
