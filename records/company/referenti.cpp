/*
 * Loads billing contacts, lists them for the pick controls and decides whether one may be deleted.
 * A single contact is loaded through a temporary list, and the pick entries come from the list's
 * own Carica. A false from a search means either no rows or a failed read, and the last error
 * tells which, so the methods here test it before trusting an empty result.
 */
#include "records/company/referenti.h"

#include "records/company/registro.h"

namespace vorkan::records {

using namespace core;

const TabellaColonne<TR_Referente> &TR_Referente::Colonne()
{
    using T = TabellaColonne<TR_Referente>;
    // Built on the first call and then shared by every record of this type.
    static const T colonne = {
        T::Intero("COD_REF", &TR_Referente::m_COD_REF).Numerata(),
        T::Testo("NOM_REF", &TR_Referente::m_NOM_REF, 100),
        T::Testo("COM_LEG", &TR_Referente::m_COM_LEG, 60),
        T::Testo("IND_LEG", &TR_Referente::m_IND_LEG, 40),
        T::Testo("CAP_LEG", &TR_Referente::m_CAP_LEG, 5),
        T::Testo("PRO_LEG", &TR_Referente::m_PRO_LEG, 2),
        T::Testo("TELEFONO", &TR_Referente::m_TELEFONO, 16),
        T::Testo("FAX", &TR_Referente::m_FAX, 16),
        T::Testo("COD_FIS", &TR_Referente::m_COD_FIS, 16),
        T::Testo("PAR_IVA", &TR_Referente::m_PAR_IVA, 16),
        T::Testo("EMAIL", &TR_Referente::m_EMAIL, 50),
        T::Testo("PEC", &TR_Referente::m_PEC, 50),
        T::Testo("BANCA_NOME", &TR_Referente::m_BANCA_NOME, 100),
        T::Testo("BANCA_FIL", &TR_Referente::m_BANCA_FIL, 100),
        T::Testo("BANCA_IBAN", &TR_Referente::m_BANCA_IBAN, 27),
    };
    return colonne;
}

TR_Referente::TR_Referente(TStatoRecord stato, Database *db)
    : RecordConColonne(stato, db)
{
    SetTabella(QString::fromUtf16(Tabella));
    SetGeneratore(u"GEN_REFERENTI"_qs);
    DichiaraChiavi();
}

void TR_Referente::SetCOD_REF(int v)
{
    m_COD_REF = v;
    // Must follow the assignment, since the key line is taken from the column members.
    ImpostaChiaviDaColonne();
}

bool TR_Referente::Carica(const TFiltroReferente &filtro)
{
    TRL_Referenti lista(DatabaseDi(*this));
    return PrendiDaLista(lista, lista.Carica(filtro, true));
}

// The answer also counts what riferimenti already holds, so the caller has to pass an empty list:
// one entry left from an earlier call makes it false.
bool TR_Referente::IsEliminabile(int codice, QStringList &riferimenti, Database *db)
{
    TMyRecordList lista(db);
    bool letti = true;
    // The invoice search below reuses this list, so the names are copied out before it runs.
    if (lista.RicercaGenerica(ComandoSql(u"SELECT NOM_AZI FROM AZIENDE WHERE COD_REF = "_qs)
                                  .Parametro(Valore(codice))
                                  .Testo(u" ORDER BY NOM_AZI"_qs),
                              false)) {
        for (int i = 0; i < lista.Conta(); ++i)
            riferimenti.append(static_cast<RigaGenerica *>(lista.Elemento(i))->Valore(u"NOM_AZI"_qs));
    } else {
        // No rows leave the last error empty and the answer open; only a failed read clears letti.
        letti = lista.GetUltimoErrore().isEmpty();
        CaricamentoFallito(lista, "companies of a billing contact");
    }
    if (lista.RicercaGenerica(ComandoSql(u"SELECT NUM_FAT, ANN_FAT FROM AZ_FATT WHERE COD_REF = "_qs)
                                  .Parametro(Valore(codice))
                                  .Testo(u" ORDER BY ANN_FAT, DAT_FAT"_qs),
                              false)) {
        for (int i = 0; i < lista.Conta(); ++i) {
            const auto *riga = static_cast<RigaGenerica *>(lista.Elemento(i));
            // A stored number " 12" of the year 2024 becomes "Fattura n. 12/2024".
            riferimenti.append(u"Fattura n. "_qs + riga->Valore(u"NUM_FAT"_qs).trimmed() + u'/'
                               + riga->Valore(u"ANN_FAT"_qs));
        }
    } else {
        // The earlier value of letti stays in the condition, so a good read of the invoices cannot
        // hide a failed read of the companies.
        letti = letti && lista.GetUltimoErrore().isEmpty();
        CaricamentoFallito(lista, "invoices of a billing contact");
    }
    // Unread references are no proof that there are none.
    return letti && riferimenti.isEmpty();
}

bool TRL_Referenti::Carica(const TFiltroReferente &filtro, bool unico)
{
    // An error left from an earlier load would make an empty result look like a failure.
    SetUltimoErrore({});
    return CaricaRecord<TR_Referente>(
        GeneraSelect(QString::fromUtf16(TR_Referente::Tabella), CondizioneFiltro(filtro), u"NOM_REF"_qs), unico);
}

bool TRL_Referenti::VociControllo(QList<QPair<QString, int>> &voci)
{
    voci.clear();
    // Carica is also false for an empty table; that counts as success here, with voci left empty.
    if (!Carica(TFiltroReferente(), false))
        return GetUltimoErrore().isEmpty();
    for (int i = 0; i < Conta(); ++i) {
        const TR_Referente *r = Elemento(i);
        // A contact without a name would be a blank line in the control, so it is skipped.
        if (!r->GetNOM_REF().isEmpty())
            voci.append({r->GetNOM_REF(), r->GetCOD_REF()});
    }
    return true;
}

} // namespace vorkan::records
