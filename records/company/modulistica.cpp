/*
 * Maps registered forms to their table and keys them by description, which may cover several rows
 * at once.
 */
#include "records/company/modulistica.h"

#include "core/filters/termini.h"

namespace vorkan::records {

using namespace core;

ComandoSql TR_ModulisticaPersonale::CondizioneDi(const TFiltroBase &filtro)
{
    ComandoSql c;
    termini::AggiungiTesto(c, u"DES_PER"_qs, filtro.GetDescrizione());
    return c;
}

const TabellaColonne<TR_ModulisticaPersonale> &TR_ModulisticaPersonale::Colonne()
{
    using T = TabellaColonne<TR_ModulisticaPersonale>;
    static const T colonne = {
        T::Testo("DES_PER", &TR_ModulisticaPersonale::m_DES_PER).Chiave(),
        T::Testo("NOM_FIL", &TR_ModulisticaPersonale::m_NOM_FIL),
    };
    return colonne;
}

TR_ModulisticaPersonale::TR_ModulisticaPersonale(TStatoRecord stato, Database *db)
    : RecordConColonne(stato, db)
{
    // No DichiaraChiavi() here: a new record has no key line yet.
    SetTabella(QString::fromUtf16(Tabella));
}

void TR_ModulisticaPersonale::RiempiValori(bool mantieniChiave)
{
    RecordConColonne::RiempiValori(mantieniChiave);
    // Only an insert sets the key. A loaded "A" renamed to "B" must still look for "A" when
    // updated.
    if (GetStato() == tstrInsert)
        ImpostaChiave(u"DES_PER"_qs, m_DES_PER);
}

} // namespace vorkan::records
