/*
 * Ties the rows of five job-role tables to their C++ members and gives each row the means to be
 * found again. Each Colonne() builds one static table, shared by every record of the class, that
 * pairs a column with its member and carries its key mark, exchange name and import log line. The
 * constructors pass the table name down to the shared base and then declare the key from that
 * table. Corrisponde() tests rows already in memory for Cerca() of the list, while
 * CondizionePerReparto() narrows the load in the database.
 */
#include "records/company/mansionireparto.h"

#include "core/base/conversioni.h"
#include "core/filters/termini.h"
#include "records/company/campi.h"

namespace vorkan::records {

using namespace core;

// A code of 0 adds no term, so it widens the result instead of emptying it: department 7 with
// company 3 selects that one department, while department 0 with company 3 selects the rows of
// every department of company 3. EliminaPerReparto() therefore refuses a filter without a
// department before it loads.
ComandoSql CondizionePerReparto(const TFiltroReparto &filtro)
{
    ComandoSql c;
    termini::AggiungiCodice(c, u"COD_REP"_qs, filtro.GetCodice());
    termini::AggiungiCodice(c, u"COD_AZI"_qs, filtro.GetCOD_AZI());
    return c;
}

// ---------------------------------------------------------------- shared part

TR_RigaMansioneReparto::TR_RigaMansioneReparto(TStatoRecord stato, Database *db, const QString &tabella)
    : TMyRecord(stato, db)
{
    // The base constructor takes only state and database, so the table name has to be set here,
    // before the record is used to build SQL.
    SetTabella(tabella);
}

// The entry is held by m_mansione, so the caller must not delete the pointer, nor keep it past the
// next call or the life of the record.
TR_Mansione *TR_RigaMansioneReparto::GetMansione() { return CaricaVoce(m_mansione, *this, m_COD_MAN); }

// ---------------------------------------------------------------- REP_MANSIONI

const TabellaColonne<TR_Rep_Mansioni> &TR_Rep_Mansioni::Colonne()
{
    using T = TabellaColonne<TR_Rep_Mansioni>;
    // All three columns form the key, so the row has no other content to update. COD_MAN is a
    // number in the database but travels as the job role's name.
    static const T colonne = {
        T::Intero("COD_REP", &TR_Rep_Mansioni::m_COD_REP).Chiave(),
        T::Intero("COD_MAN", &TR_Rep_Mansioni::m_COD_MAN).Chiave().Xml("descrizione").Voce(int(TipoTabella::Mansione)),
        T::Intero("COD_AZI", &TR_Rep_Mansioni::m_COD_AZI).Chiave(),
    };
    return colonne;
}

TR_Rep_Mansioni::TR_Rep_Mansioni(TStatoRecord stato, Database *db)
    : RecordConColonne(stato, db, QString::fromUtf16(Tabella))
{
    // Turns the columns marked Chiave() into the key lines that update and delete use in their
    // WHERE.
    DichiaraChiavi();
}

bool TR_Rep_Mansioni::Corrisponde(const Filtro &f) const
{
    // Exact equality on all three codes, so 0 is no wildcard: a filter of 4, 0, 2 does not match
    // the row 4, 9, 2.
    return m_COD_REP == f.GetCOD_REP() && m_COD_MAN == f.GetCOD_MAN() && m_COD_AZI == f.GetCOD_AZI();
}

// ---------------------------------------------------------------- REP_MAN_DES

const TabellaColonne<TR_Rep_Man_Des> &TR_Rep_Man_Des::Colonne()
{
    using T = TabellaColonne<TR_Rep_Man_Des>;
    // DES_MAN stays outside the key, so a changed text is written to the same row.
    static const T colonne = {
        T::Intero("COD_REP", &TR_Rep_Man_Des::m_COD_REP).Chiave(),
        T::Intero("COD_MAN", &TR_Rep_Man_Des::m_COD_MAN).Chiave(),
        T::Intero("COD_AZI", &TR_Rep_Man_Des::m_COD_AZI).Chiave(),
        T::Testo("DES_MAN", &TR_Rep_Man_Des::m_DES_MAN)
            .Confronto("Reparto - Mansione - Ulteriore descrizione modificata", true),
    };
    return colonne;
}

TR_Rep_Man_Des::TR_Rep_Man_Des(TStatoRecord stato, Database *db)
    : RecordConColonne(stato, db, QString::fromUtf16(Tabella))
{
    DichiaraChiavi();
}

bool TR_Rep_Man_Des::Corrisponde(const Filtro &f) const
{
    return m_COD_REP == f.GetCOD_REP() && m_COD_MAN == f.GetCOD_MAN() && m_COD_AZI == f.GetCOD_AZI();
}

// ---------------------------------------------------------------- REP_MAN_PRG_SRV_SAN

const TabellaColonne<TR_Rep_Man_Prg_Srv_San> &TR_Rep_Man_Prg_Srv_San::Colonne()
{
    using T = TabellaColonne<TR_Rep_Man_Prg_Srv_San>;
    // COD_SCA is both key and compared value. When an import changes it from 5 to 8, the member
    // becomes 8 but the key line stays at the loaded 5, and the update still finds the stored row.
    // TIP_VIM is compared but is no key.
    static const T colonne = {
        T::Intero("COD_REP", &TR_Rep_Man_Prg_Srv_San::m_COD_REP).Chiave(),
        T::Intero("COD_MAN", &TR_Rep_Man_Prg_Srv_San::m_COD_MAN).Chiave(),
        T::Intero("COD_ESA", &TR_Rep_Man_Prg_Srv_San::m_COD_ESA).Chiave().Xml("esame").Voce(int(TipoTabella::Esame)),
        T::Intero("COD_SCA", &TR_Rep_Man_Prg_Srv_San::m_COD_SCA)
            .Chiave()
            .Xml("scadenza")
            .Voce(int(TipoTabella::Scadenza))
            .Confronto("Reparto - PSS - Periodicità esame modificata"),
        // In the exchange as its number (see ScriviXML).
        T::Codice("TIP_VIM", &TR_Rep_Man_Prg_Srv_San::m_TIP_VIM, ConvertiTipoVisitaProtocolloInCodice,
                  ConvertiCodiceTipoVisita)
            .Confronto("Reparto - PSS - Tipologia della visita medica modificata"),
        T::Intero("COD_AZI", &TR_Rep_Man_Prg_Srv_San::m_COD_AZI).Chiave(),
    };
    return colonne;
}

TR_Rep_Man_Prg_Srv_San::TR_Rep_Man_Prg_Srv_San(TStatoRecord stato, Database *db)
    : RecordConColonne(stato, db, QString::fromUtf16(Tabella))
{
    DichiaraChiavi();
}

// The record owns the loaded exam through m_esame, as it owns the periodicity below through
// m_scadenza; both pointers end with it.
TR_Esame *TR_Rep_Man_Prg_Srv_San::GetEsame() { return CaricaVoce(m_esame, *this, m_COD_ESA); }

TR_Scadenza *TR_Rep_Man_Prg_Srv_San::GetScadenza() { return CaricaVoce(m_scadenza, *this, m_COD_SCA); }

bool TR_Rep_Man_Prg_Srv_San::Corrisponde(const Filtro &f) const
{
    // The visit kind is left out: of two rows that differ only in TIP_VIM, Cerca() returns the
    // first loaded.
    return m_COD_REP == f.GetCOD_REP() && m_COD_MAN == f.GetCOD_MAN() && m_COD_ESA == f.GetCOD_ESA()
        && m_COD_SCA == f.GetCOD_SCA() && m_COD_AZI == f.GetCOD_AZI();
}

// ---------------------------------------------------------------- REP_MAN_RIS

const TabellaColonne<TR_Rep_Man_Ris> &TR_Rep_Man_Ris::Colonne()
{
    using T = TabellaColonne<TR_Rep_Man_Ris>;
    // The exposure's columns with the children of the department's `Rischi` element.
    static const T colonne = [] {
        // The shared columns are picked by position: 0 risk, 1 its unit, 2 its value, 3 time unit,
        // 4 time value, 5 note. A change of order in ColonneEsposizione() must be followed here,
        // or names, code tables and log lines end up on the wrong columns.
        const auto e = ColonneEsposizione<TR_Rep_Man_Ris>();
        return T{
            T::Intero("COD_REP", &TR_Rep_Man_Ris::m_COD_REP).Chiave(),
            T::Intero("COD_MAN", &TR_Rep_Man_Ris::m_COD_MAN).Chiave(),
            e[0].Xml("rischio").Voce(int(TipoTabella::RischioDipendente)),
            e[1].Xml("umiRis")
                .Voce(int(TipoTabella::UnitaMisuraRischi))
                .Confronto("Reparto - Rischio - Unità di misura esposizione modificata"),
            e[2].Xml("valRis").Confronto("Reparto - Rischio - Valore esposizione modificato"),
            e[3].Xml("umiTem")
                .Voce(int(TipoTabella::UnitaMisuraTempo))
                .Confronto("Reparto - Rischio - Unità di misura tempo di esposizione modificato"),
            e[4].Xml("valTem").Confronto("Reparto - Rischio - Valore del tempo esposizione modificato"),
            e[5].Xml("NotRis").Confronto("Reparto - Rischio - Note modificate"),
            T::Intero("COD_AZI", &TR_Rep_Man_Ris::m_COD_AZI).Chiave(),
        };
    }();
    return colonne;
}

TR_Rep_Man_Ris::TR_Rep_Man_Ris(TStatoRecord stato, Database *db)
    : RecordConColonne(stato, db, QString::fromUtf16(Tabella))
{
    DichiaraChiavi();
}

bool TR_Rep_Man_Ris::Corrisponde(const Filtro &f) const
{
    // The risk code comes through its getter, being part of the exposure base; units, values and
    // note play no part in the match.
    return m_COD_REP == f.GetCOD_REP() && m_COD_MAN == f.GetCOD_MAN() && GetCOD_RIS() == f.GetCOD_RIS()
        && m_COD_AZI == f.GetCOD_AZI();
}

// ---------------------------------------------------------------- REP_MAN_VAC

const TabellaColonne<TR_Rep_Man_Vac> &TR_Rep_Man_Vac::Colonne()
{
    using T = TabellaColonne<TR_Rep_Man_Vac>;
    // Members hold numbers and the database letters, with one converter for each direction:
    // obligation 2 is written as "R" and read back as 2. A new value needs both converters
    // extended.
    static const T colonne = {
        T::Intero("COD_REP", &TR_Rep_Man_Vac::m_COD_REP).Chiave(),
        T::Intero("COD_MAN", &TR_Rep_Man_Vac::m_COD_MAN).Chiave(),
        T::Codice("COD_VAC", &TR_Rep_Man_Vac::m_COD_VAC, ConvertiVaccinazioneInCodice, ConvertiCodiceInVaccinazione)
            .Chiave(),
        T::Codice("TIP_OBB", &TR_Rep_Man_Vac::m_TIP_OBB, ConvertiObbligoVaccinaleInCodice,
                  ConvertiCodiceInObbligoVaccinale)
            .Confronto("Reparto - Vaccinazioni - Obbligatorietà modificata"),
        T::Intero("COD_AZI", &TR_Rep_Man_Vac::m_COD_AZI).Chiave(),
    };
    return colonne;
}

TR_Rep_Man_Vac::TR_Rep_Man_Vac(TStatoRecord stato, Database *db)
    : RecordConColonne(stato, db, QString::fromUtf16(Tabella))
{
    DichiaraChiavi();
}

void TR_Rep_Man_Vac::LeggiRiga(const Riga &r)
{
    // The base fills the members first; the key line is set last so that the letter is what
    // remains in it, not the converted number.
    RecordConColonne::LeggiRiga(r);
    // The stored letter, as the WHERE of update and delete must match it.
    ImpostaChiave(u"COD_VAC"_qs, r.Testo(u"COD_VAC"_qs));
}

bool TR_Rep_Man_Vac::Corrisponde(const Filtro &f) const
{
    // The obligation counts here although it is not marked as key: a row with vaccine 3 and
    // obligation 1 is not found by a filter with vaccine 3 and obligation 2.
    return m_COD_REP == f.GetCOD_REP() && m_COD_MAN == f.GetCOD_MAN() && m_COD_VAC == f.GetCOD_VAC()
        && m_TIP_OBB == f.GetTIP_OBB() && m_COD_AZI == f.GetCOD_AZI();
}

} // namespace vorkan::records
