#include "tools/avvio.h"
#include "tools/f_gestione_ripristino.h"

// The restore program: one window over the installation whose settings file lies beside it.
int main(int argc, char **argv)
{
    return vorkan::tools::EseguiStrumento(argc, argv, QStringLiteral("Vorkan - Ripristino"), false,
                                          [] { return std::make_unique<vorkan::tools::TF_Gestione_Ripristino>(); });
}
