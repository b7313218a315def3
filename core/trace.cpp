/*
 * Writes the debug trace by opening, appending to and closing the file for each line, so nothing
 * stays open between lines and a file moved aside or deleted is recreated by the next line. Ecrit
 * keeps the per-run byte count and the cut flag. Ajoute looks only at the file's current size and
 * moves it aside. Until Configure turns the trace on, Ecrit writes nothing.
 */
#include "core/trace.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace solidor {

namespace {

constexpr std::string_view FIN_LIGNE = "\r\n";

// The trace file opened for appending; -1 when it cannot be, or is not a
// plain file (opened without waiting, so that a FIFO does not block).
int Ouvre(const std::string& chemin, std::uintmax_t& taille) {
    const int d = ::open(chemin.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (d < 0) return -1;
    struct stat st {};
    if (::fstat(d, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(d);
        return -1;
    }
    // The current size lets Ajoute decide whether to move the file aside before writing.
    taille = static_cast<std::uintmax_t>(st.st_size);
    return d;
}

}  // namespace

void Trace::Configure(bool actif, std::string dossier, std::uintmax_t taille_max) {
    actif_ = actif;
    chemin_ = (std::filesystem::path(dossier) / NOM_FICHIER).string();
    precedent_ = (std::filesystem::path(dossier) / NOM_FICHIER_PRECEDENT).string();
    taille_max_ = taille_max;
    ecrits_ = 0;
    coupee_ = false;
}

void Trace::Ajoute(std::string_view ligne) const {
    std::uintmax_t taille = 0;
    int d = Ouvre(chemin_, taille);
    if (d < 0) return;
    // An empty file is never moved aside, so a line longer than the bound still goes into a fresh
    // file. Example: bound 100, file of 90 bytes, line of 20: 110 > 100, so the file becomes the
    // previous one and the line starts a new file.
    if (taille > 0 && taille + ligne.size() > taille_max_) {
        ::close(d);
        // If the rename fails, the line is dropped rather than written past the bound.
        if (std::rename(chemin_.c_str(), precedent_.c_str()) != 0) return;
        d = Ouvre(chemin_, taille);
        if (d < 0) return;
    }
    // write may take fewer bytes than asked. The loop resumes after a signal interruption and
    // stops on any other error or on a write of zero bytes.
    while (!ligne.empty()) {
        const ssize_t n = ::write(d, ligne.data(), ligne.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        ligne.remove_prefix(static_cast<std::size_t>(n));
    }
    ::close(d);
}

void Trace::Ecrit(std::string_view texte) const {
    if (!Ecrit_Encore()) return;
    // Room is kept for the line that says the trace was cut.
    const std::uintmax_t coupure = std::char_traits<char>::length(LIGNE_COUPURE) + FIN_LIGNE.size();
    const std::uintmax_t taille = texte.size() + FIN_LIGNE.size();
    // The cut line's bytes and its line end are reserved. A line that would eat into that room is
    // replaced by the cut line, and coupee_ then stops every later line.
    if (ecrits_ + taille + coupure > taille_max_) {
        coupee_ = true;
        Ajoute(std::string(LIGNE_COUPURE) + std::string(FIN_LIGNE));
        return;
    }
    // Only lines handed to Ajoute count toward the run's total.
    ecrits_ += taille;
    Ajoute(std::string(texte) + std::string(FIN_LIGNE));
}

void Trace::Fin() const {
    Ecrit("End");
    Ecrit("");
    Ecrit("");
    Ecrit("");
}

Trace& Trace_Programme() {
    // A function-local static: one instance, built on the first call.
    static Trace trace;
    return trace;
}

}  // namespace solidor
