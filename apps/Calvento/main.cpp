#include "tools/avvio.h"
#include "tools/f_gestione_ripristino.h"

// The restore program of backups written with the other engine setting, with its run's log.
int main(int argc, char **argv)
{
    return vorkan::tools::EseguiStrumento(argc, argv, QStringLiteral("Vorkan - Ripristino"), false, [] {
        return std::make_unique<vorkan::tools::TF_Gestione_Ripristino_ZipMaster>();
    });
}
