#include "tools/avvio.h"
#include "tools/f_gestione_offline.h"

// The laptop's transfer program: the companies go to the office as exchange XML.
int main(int argc, char **argv)
{
    return vorkan::tools::EseguiStrumento(argc, argv, QStringLiteral("Travesto"), true, [] {
        return std::make_unique<vorkan::tools::TF_Gestione_Offline>(2, QStringLiteral("Travesto XML"));
    });
}
