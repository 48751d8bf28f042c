#include "tools/avvio.h"
#include "tools/f_gestione_offline.h"

// The older transfer program: the database file itself goes to the office.
int main(int argc, char **argv)
{
    return vorkan::tools::EseguiStrumento(argc, argv, QStringLiteral("Vorkan - Ripristino"), true, [] {
        return std::make_unique<vorkan::tools::TF_Gestione_Offline>(1, QStringLiteral("Gestione Vorkan PORTATILE"));
    });
}
