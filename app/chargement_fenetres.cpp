/*
 * Finds the window module at run time, loads it with dlopen and hands control to its entry point.
 * Charge_Module_Fenetres takes the program's own path from /proc/self/exe when none is given. It
 * then tries each path from Chemins_Module_Fenetres in order and stops at the first one that loads
 * and exports the entry. Every failed try appends its reason to `erreur`. Lance_Fenetres prints
 * that text in French when no entry is found.
 */
#include "app/chargement_fenetres.h"

#include <dlfcn.h>
#include <sys/stat.h>

#include <ostream>
#include <system_error>

namespace solidor {

namespace fs = std::filesystem;

#ifndef SOLIDOR_MODULE_RELATIF
// The module's default place relative to the program's folder; a build can define it otherwise,
// since it is only set when not already defined.
#define SOLIDOR_MODULE_RELATIF "../lib/solidor"
#endif

std::vector<fs::path> Chemins_Module_Fenetres(const fs::path& programme, const std::string& relatif) {
    const fs::path dossier = programme.parent_path();
    std::vector<fs::path> chemins = {dossier / NOM_MODULE_FENETRES};
    // An empty `relatif` gives only the path beside the program; lexically_normal folds
    // "bin/../lib/solidor" into "lib/solidor" without touching the disk.
    if (!relatif.empty()) chemins.push_back((dossier / relatif / NOM_MODULE_FENETRES).lexically_normal());
    return chemins;
}

Module_Fenetres Charge_Module_Fenetres(const fs::path& programme) {
    Module_Fenetres m;
    fs::path chemin_programme = programme;
    if (chemin_programme.empty()) {
        std::error_code erreur;
        chemin_programme = fs::read_symlink("/proc/self/exe", erreur);
        if (erreur) {
            m.erreur = "chemin du programme inconnu";
            return m;
        }
    }
    for (const fs::path& chemin : Chemins_Module_Fenetres(chemin_programme, SOLIDOR_MODULE_RELATIF)) {
        std::error_code absent;
        if (!fs::exists(chemin, absent)) {
            // Reasons are joined with " ; ", so two missing paths read "A absent ; B absent".
            m.erreur += (m.erreur.empty() ? "" : " ; ") + chemin.string() + " absent";
            continue;
        }
        void* module = ::dlopen(chemin.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!module) {
            const char* raison = ::dlerror();
            m.erreur += (m.erreur.empty() ? "" : " ; ") + std::string(raison ? raison : chemin.string());
            continue;
        }
        // The module stays loaded until the process ends.
        if (void* entree = ::dlsym(module, ENTREE_MODULE_FENETRES)) {
            m.entree = reinterpret_cast<Entree_Fenetres>(entree);
            // A success drops the reasons left by earlier paths that failed.
            m.erreur.clear();
            return m;
        }
        m.erreur += (m.erreur.empty() ? "" : " ; ") + chemin.string() + " sans " + ENTREE_MODULE_FENETRES;
    }
    return m;
}

// Compares the device and inode of descriptors 1 and 2; it is false when either of them cannot be
// stat'ed.
bool Sorties_Confondues() {
    struct stat sortie {}, erreurs {};
    return ::fstat(1, &sortie) == 0 && ::fstat(2, &erreurs) == 0 && sortie.st_dev == erreurs.st_dev &&
           sortie.st_ino == erreurs.st_ino;
}

int Lance_Fenetres(int argc, char** argv, std::ostream& erreurs) {
    const Module_Fenetres m = Charge_Module_Fenetres();
    if (!m.entree) {
        erreurs << "Impossible d'ouvrir les fenêtres de Solidor (" << m.erreur << ").\n"
                << "La ligne de commande reste disponible : solidor --aide\n";
        // The exit status is 2 when the module cannot be used, and the windowed program's own
        // status otherwise.
        return 2;
    }
    return m.entree(argc, argv);
}

}  // namespace solidor
