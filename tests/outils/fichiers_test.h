// Files for the tests: read and written whole as bytes, and a folder of the
// running test's own under the temporary folder.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <algorithm>
#include <cerrno>

#include <unistd.h>

#include "core/octets_fichier.h"

namespace solidor::test {

inline std::string Lis_Fichier(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

inline void Ecris_Fichier(const std::filesystem::path& p, const std::string& octets) {
    std::ofstream(p, std::ios::binary) << octets;
}

// An empty folder named after `prefixe`, the process and the running test;
// removed with all it holds at the end, its owner's rights given back first
// (a test may take them away).
class Dossier_Test {
public:
    explicit Dossier_Test(const std::string& prefixe) : chemin_(Nom(prefixe)) {
        std::filesystem::remove_all(chemin_);
        std::filesystem::create_directories(chemin_);
    }
    ~Dossier_Test() {
        std::error_code ec;
        std::filesystem::permissions(chemin_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(chemin_, ec);
    }
    Dossier_Test(const Dossier_Test&) = delete;
    Dossier_Test& operator=(const Dossier_Test&) = delete;

    const std::filesystem::path& chemin() const { return chemin_; }
    std::string Chemin(const std::string& nom) const { return (chemin_ / nom).string(); }

private:
    static std::filesystem::path Nom(const std::string& prefixe) {
        std::string nom = prefixe + "_" + std::to_string(::getpid());
        if (const auto* test = ::testing::UnitTest::GetInstance()->current_test_info()) {
            nom += std::string("_") + test->test_suite_name() + "_" + test->name();
        }
        for (char& c : nom)
            if (c == '/') c = '_';
        return std::filesystem::temp_directory_path() / nom;
    }

    std::filesystem::path chemin_;
};

// A failing disk for the saves, while it lives: the writes pass for
// `place` bytes, then fail with `erreur` (ENOSPC: a full file system).
class Disque_En_Panne {
public:
    explicit Disque_En_Panne(std::size_t place, int erreur = ENOSPC) : avant_(Ecriture_Courante()) {
        Place() = place;
        Erreur() = erreur;
        Ecriture_Courante() = &Ecrit;
    }
    ~Disque_En_Panne() { Ecriture_Courante() = avant_; }
    Disque_En_Panne(const Disque_En_Panne&) = delete;
    Disque_En_Panne& operator=(const Disque_En_Panne&) = delete;

private:
    static std::size_t& Place() {
        static std::size_t place = 0;
        return place;
    }
    static int& Erreur() {
        static int erreur = ENOSPC;
        return erreur;
    }
    static long Ecrit(int d, const void* octets, std::size_t taille) {
        if (Place() == 0) {
            errno = Erreur();
            return -1;
        }
        const std::size_t n = std::min(taille, Place());
        Place() -= n;
        return static_cast<long>(::write(d, octets, n));
    }
    Ecriture_Systeme avant_;
};

}  // namespace solidor::test
