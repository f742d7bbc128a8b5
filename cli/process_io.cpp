/*
 * Supplies the arguments and prepares the output streams, with one implementation for Windows and
 * a plain one for other systems. On Windows the constructor of OutputStreams remembers the
 * console's code page, and the destructor flushes and restores it.
 */
#include "process_io.h"

#ifdef _WIN32
#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <shellapi.h>

#include <cstdio>
#endif

namespace tarvel::cli {

#ifdef _WIN32

namespace {

// The first call only measures. Length -1 counts the terminating zero too, so "가" gives 4 and ends
// as 3 bytes. Size 0 means failure and 1 empty text; both return an empty string.
std::string Utf8(const wchar_t* text)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 1)
        return {};
    std::string utf8(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8.data(), size, nullptr, nullptr);
    utf8.pop_back(); // the terminating zero
    return utf8;
}

} // namespace

std::vector<std::string> ProgramArguments(int, char**)
{
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    for (int i = 1; i < count; ++i)
        arguments.push_back(Utf8(wide[i]));
    // The array and its strings are one block, freed once after Utf8 has copied the text.
    LocalFree(wide);
    return arguments;
}

// Text mode would turn each "\n" into "\r\n".
OutputStreams::OutputStreams()
{
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    // Zero means that no code page could be read, for instance without a console, and tells the
    // destructor to restore nothing.
    m_previousConsoleCodePage = GetConsoleOutputCP();
    if (m_previousConsoleCodePage != 0)
        SetConsoleOutputCP(CP_UTF8);
}

OutputStreams::~OutputStreams()
{
    // Flushed before the code page changes back, or buffered UTF-8 text would be shown in the old
    // one.
    std::fflush(stdout);
    std::fflush(stderr);
    if (m_previousConsoleCodePage != 0)
        SetConsoleOutputCP(m_previousConsoleCodePage);
}

#else

std::vector<std::string> ProgramArguments(int argc, char** argv)
{
    // argc can be 0, and argv + 1 would then lie past the end of the range.
    return argc > 1 ? std::vector<std::string>(argv + 1, argv + argc) : std::vector<std::string>();
}

OutputStreams::OutputStreams() = default;
OutputStreams::~OutputStreams() = default;

#endif

} // namespace tarvel::cli
