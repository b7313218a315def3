// Replays files through a harness, as the tests do with each corpus:
//   rejoue_HARNAIS FICHIER_OU_DOSSIER...
// Fails when nothing was found to replay.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// Defined by the harness this file is linked with.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille);

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    std::vector<fs::path> fichiers;
    for (int i = 1; i < argc; ++i) {
        // Directories are walked recursively and only their regular files kept; any other argument
        // is taken as a file as it stands.
        if (fs::is_directory(argv[i])) {
            for (const auto& f : fs::recursive_directory_iterator(argv[i]))
                if (f.is_regular_file()) fichiers.push_back(f.path());
        } else {
            fichiers.emplace_back(argv[i]);
        }
    }
    // Sorting fixes the replay order whatever order the directories list.
    std::sort(fichiers.begin(), fichiers.end());
    for (const fs::path& p : fichiers) {
        std::ifstream f(p, std::ios::binary);
        // A file that cannot be read gives empty bytes, which are still passed to the harness.
        const std::string octets((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(octets.data()), octets.size());
    }
    std::printf("%zu fichier(s) rejoué(s)\n", fichiers.size());
    // Exit status 1 when no file was found.
    return fichiers.empty() ? 1 : 0;
}
