/* Starts a program and tells how long its first window took to be shown
 * (mapped on the X display) and the program's peak memory at that moment:
 *
 *   fenetre_montree PROGRAMME [ARGUMENTS...]
 *
 * prints "MICROSECONDES KIO LARGEUR HAUTEUR" and ends the program: the time
 * from the start to the first window mapped, the peak resident memory a
 * moment later (once the window is painted), and the window's size. Run on a display with no
 * window manager (Xvfb), so that the program's own windows are mapped
 * straight on the root window. */
#define _GNU_SOURCE
#include <X11/Xlib.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static long Microsecondes(const struct timespec* a, const struct timespec* b) {
    return (b->tv_sec - a->tv_sec) * 1000000L + (b->tv_nsec - a->tv_nsec) / 1000L;
}

/* VmHWM of the process, in kibibytes. */
static long Pic_Memoire(pid_t pid) {
    char chemin[64];
    snprintf(chemin, sizeof chemin, "/proc/%d/status", (int)pid);
    FILE* f = fopen(chemin, "r");
    if (!f) return -1;
    char ligne[256];
    long kio = -1;
    while (fgets(ligne, sizeof ligne, f))
        if (sscanf(ligne, "VmHWM: %ld", &kio) == 1) break;
    fclose(f);
    return kio;
}

int main(int argc, char** argv) {
    if (argc < 2) {
        fprintf(stderr, "usage : fenetre_montree PROGRAMME [ARGUMENTS...]\n");
        return 2;
    }
    /* A display that has just served another client may refuse for a
     * moment: a few tries. */
    Display* d = NULL;
    for (int essai = 0; essai < 50 && !d; ++essai) {
        d = XOpenDisplay(NULL);
        if (!d) usleep(100000);
    }
    if (!d) {
        fprintf(stderr, "pas d'affichage X\n");
        return 2;
    }
    XSelectInput(d, DefaultRootWindow(d), SubstructureNotifyMask);
    XSync(d, False);
    struct timespec debut, fin;
    clock_gettime(CLOCK_MONOTONIC, &debut);
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    /* The first window mapped; a program that ends first, or shows nothing
     * within 30 s, is a failure. */
    int montree = 0;
    Window fenetre = 0;
    while (!montree) {
        while (!montree && XPending(d)) {
            XEvent e;
            XNextEvent(d, &e);
            montree = e.type == MapNotify && !e.xmap.override_redirect;
            if (montree) fenetre = e.xmap.window;
        }
        clock_gettime(CLOCK_MONOTONIC, &fin);
        if (montree) break;
        if (waitpid(pid, NULL, WNOHANG) == pid || Microsecondes(&debut, &fin) > 30000000L) {
            kill(pid, SIGKILL);
            waitpid(pid, NULL, 0);
            fprintf(stderr, "aucune fenêtre montrée par %s\n", argv[1]);
            return 1;
        }
        usleep(200);
    }
    usleep(300000);
    const long kio = Pic_Memoire(pid);
    XWindowAttributes attributs;
    if (!XGetWindowAttributes(d, fenetre, &attributs)) attributs.width = attributs.height = 0;
    kill(pid, SIGTERM);
    waitpid(pid, NULL, 0);
    printf("%ld %ld %d %d\n", Microsecondes(&debut, &fin), kio, attributs.width, attributs.height);
    XCloseDisplay(d);
    return 0;
}
