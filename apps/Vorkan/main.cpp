#include "shell/start/programma.h"

int main(int argc, char **argv) { return vorkan::shell::EseguiVorkan(argc, argv); }
