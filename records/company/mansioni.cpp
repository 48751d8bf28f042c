/*
 * Ties the three tables of job-role defaults to their records. Risk, exam and periodicity are held
 * as codes, and the records they point to are obtained through CaricaVoce when a getter asks for
 * them. Visit kind, vaccine and obligation are numbers in memory and letters in the table,
 * converted by a pair of functions given with the column.
 */
#include "records/company/mansioni.h"

#include "core/base/conversioni.h"
#include "records/company/campi.h"

namespace vorkan::records {

using namespace core;

// ---------------------------------------------------------------- MANSIONI_RISCHI

const TabellaColonne<TR_Mansioni_Rischi> &TR_Mansioni_Rischi::Colonne()
{
    using T = TabellaColonne<TR_Mansioni_Rischi>;
    // Both columns form the key and there is no other data, so another risk means another row, not
    // a changed one.
    static const T colonne = {
        T::Intero("COD_MAN", &TR_Mansioni_Rischi::m_COD_MAN).Chiave(),
        T::Intero("COD_RIS", &TR_Mansioni_Rischi::m_COD_RIS).Chiave(),
    };
    return colonne;
}

TR_Mansioni_Rischi::TR_Mansioni_Rischi(TStatoRecord stato, Database *db)
    : RecordConColonne(stato, db)
{
    SetTabella(QString::fromUtf16(Tabella));
    DichiaraChiavi();
}

// The code is taken at the time of the call, and the record obtained belongs to m_rischio, so the
// caller must not delete it.
TR_RischioDipendente *TR_Mansioni_Rischi::GetRischio() { return CaricaVoce(m_rischio, *this, m_COD_RIS); }

// ---------------------------------------------------------------- MANSIONI_ESAMI_SCADENZE

const TabellaColonne<TR_Mansioni_Esami_Scadenze> &TR_Mansioni_Esami_Scadenze::Colonne()
{
    using T = TabellaColonne<TR_Mansioni_Esami_Scadenze>;
    // COD_SCA is outside the key: for role 7 and exam 3, going from periodicity 2 to 5 changes the
    // same row. TIP_VIM lists its converter to the stored code first and the one back to the
    // number second.
    static const T colonne = {
        T::Intero("COD_MAN", &TR_Mansioni_Esami_Scadenze::m_COD_MAN).Chiave(),
        T::Intero("COD_ESA", &TR_Mansioni_Esami_Scadenze::m_COD_ESA).Chiave(),
        T::Intero("COD_SCA", &TR_Mansioni_Esami_Scadenze::m_COD_SCA),
        T::Codice("TIP_VIM", &TR_Mansioni_Esami_Scadenze::m_TIP_VIM, ConvertiTipoVisitaProtocolloInCodice,
                  ConvertiCodiceTipoVisita),
    };
    return colonne;
}

TR_Mansioni_Esami_Scadenze::TR_Mansioni_Esami_Scadenze(TStatoRecord stato, Database *db)
    : RecordConColonne(stato, db)
{
    SetTabella(QString::fromUtf16(Tabella));
    DichiaraChiavi();
}

TR_Esame *TR_Mansioni_Esami_Scadenze::GetEsame() { return CaricaVoce(m_esame, *this, m_COD_ESA); }

TR_Scadenza *TR_Mansioni_Esami_Scadenze::GetScadenza() { return CaricaVoce(m_scadenza, *this, m_COD_SCA); }

// ---------------------------------------------------------------- MANSIONI_VACCINAZIONI

const TabellaColonne<TR_Mansioni_Vaccinazioni> &TR_Mansioni_Vaccinazioni::Colonne()
{
    using T = TabellaColonne<TR_Mansioni_Vaccinazioni>;
    // COD_VAC is a key that also needs converting, so its number in memory differs from the letter
    // that finds the row.
    static const T colonne = {
        T::Intero("COD_MAN", &TR_Mansioni_Vaccinazioni::m_COD_MAN).Chiave(),
        T::Codice("COD_VAC", &TR_Mansioni_Vaccinazioni::m_COD_VAC, ConvertiVaccinazioneInCodice,
                  ConvertiCodiceInVaccinazione)
            .Chiave(),
        T::Codice("TIP_OBB", &TR_Mansioni_Vaccinazioni::m_TIP_OBB, ConvertiObbligoVaccinaleInCodice,
                  ConvertiCodiceInObbligoVaccinale),
    };
    return colonne;
}

TR_Mansioni_Vaccinazioni::TR_Mansioni_Vaccinazioni(TStatoRecord stato, Database *db)
    : RecordConColonne(stato, db)
{
    SetTabella(QString::fromUtf16(Tabella));
    DichiaraChiavi();
}

void TR_Mansioni_Vaccinazioni::LeggiRiga(const Riga &r)
{
    // Has to come before the key is set, so that the stored letter replaces the key this read
    // leaves. With an unknown letter GetCOD_VAC gives 0 while the key still holds the letter.
    RecordConColonne::LeggiRiga(r);
    // The letter as stored: a letter outside the ten reads as 0 and would not find its row.
    ImpostaChiave(u"COD_VAC"_qs, r.Testo(u"COD_VAC"_qs));
}

} // namespace vorkan::records
