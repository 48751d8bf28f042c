// A fuzz target's seeds replayed without libFuzzer, for a tree that GCC builds under the
// sanitizers: each file given, or found under a folder given, is fed once to the target, as
// libFuzzer's run over a corpus does (the empty input first, each input in a buffer of its
// own length so that a read past it is caught, the input checked unchanged after the call,
// a time limit per input). A fault is reported by the sanitizers and fails the program.
//
//   fuzz_<name> [-timeout=seconds] file-or-folder...

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dati, size_t quanti);
// Defined by the targets that prepare something once.
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int *argc, char ***argv);

// A size past libFuzzer's own limit (-malloc_limit_mb, 2 GB) is a fault here too.
extern "C" const char *__asan_default_options()
{
    return "max_allocation_size_mb=2048:allocator_may_return_null=0";
}

namespace {

// What the time limit's handler prints: set before each input, so no allocation there.
char g_inCorso[4096] = "(empty input)";

void Scaduto(int)
{
    const char testa[] = "\nfuzz replay: time limit exceeded on ";
    (void)!write(STDERR_FILENO, testa, sizeof testa - 1);
    (void)!write(STDERR_FILENO, g_inCorso, strlen(g_inCorso));
    (void)!write(STDERR_FILENO, "\n", 1);
    abort();
}

std::vector<uint8_t> Leggi(const std::filesystem::path &file)
{
    std::ifstream f(file, std::ios::binary);
    if (!f) {
        std::fprintf(stderr, "fuzz replay: cannot read %s\n", file.c_str());
        std::exit(2);
    }
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

void Esegui(const std::vector<uint8_t> &ingresso, unsigned limite)
{
    // A buffer of exactly the input's length, as libFuzzer gives: one byte read past it is a fault.
    const std::unique_ptr<uint8_t[]> copia(new uint8_t[ingresso.size()]);
    std::copy(ingresso.begin(), ingresso.end(), copia.get());
    alarm(limite);
    (void)LLVMFuzzerTestOneInput(copia.get(), ingresso.size());
    alarm(0);
    if (!std::equal(ingresso.begin(), ingresso.end(), copia.get())) {
        std::fprintf(stderr, "fuzz replay: the target wrote into its input %s\n", g_inCorso);
        abort();
    }
}

} // namespace

int main(int argc, char **argv)
{
    unsigned limite = 10;
    std::vector<std::filesystem::path> file;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a.rfind("-timeout=", 0) == 0) {
            limite = unsigned(std::stoul(a.substr(9)));
        } else if (std::filesystem::is_directory(a)) {
            for (const auto &voce : std::filesystem::recursive_directory_iterator(a))
                if (voce.is_regular_file())
                    file.push_back(voce.path());
        } else if (std::filesystem::is_regular_file(a)) {
            file.push_back(a);
        } else {
            std::fprintf(stderr, "fuzz replay: no such file or folder: %s\n", a.c_str());
            return 2;
        }
    }
    std::sort(file.begin(), file.end());
    std::signal(SIGALRM, Scaduto);

    if (LLVMFuzzerInitialize)
        (void)LLVMFuzzerInitialize(&argc, &argv);
    Esegui({}, limite);
    for (const auto &f : file) {
        std::snprintf(g_inCorso, sizeof g_inCorso, "%s", f.c_str());
        std::fprintf(stderr, "Running: %s\n", g_inCorso);
        Esegui(Leggi(f), limite);
    }
    std::fprintf(stderr, "fuzz replay: %zu inputs and the empty one, no fault\n", file.size());
    return 0;
}
