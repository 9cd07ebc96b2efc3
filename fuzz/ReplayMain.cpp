// Replays every file of a corpus folder through a libFuzzer entry point, without libFuzzer,
// so any compiler and any sanitizer build can check that the corpus still passes.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* _Data, size_t _Size);

int main(int _Argc, char** _Argv)
{
    if (_Argc != 2 || !std::filesystem::is_directory(_Argv[1]))
    {
        std::fprintf(stderr, "usage: %s CORPUS_DIR\n", _Argc > 0 ? _Argv[0] : "replay");
        return 2;
    }
    int count = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(_Argv[1]))
    {
        if (!entry.is_regular_file())
            continue;
        std::ifstream file(entry.path(), std::ios::binary);
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
        ++count;
    }
    std::printf("replayed %d inputs from %s\n", count, _Argv[1]);
    return 0;
}
