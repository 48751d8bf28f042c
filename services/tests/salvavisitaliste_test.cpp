/*
 * Checks the savers that write the lists of a medical visit. A list saver must leave in its table
 * exactly the rows of its list for that visit, and must not touch another visit. A table of cases
 * drives the savers through one test: the free Righe builds rows with numbered keys, and the
 * fixture's Righe reads the stored ones back as sorted texts. Savers with rules of their own, for
 * the single-record list and for the main diagnoses, are tested apart.
 */
#include "core/db/database.h"
#include "records/employee_visit/vis_allergie.h"
#include "records/employee_visit/vis_diagnosi.h"
#include "records/employee_visit/vis_esaus.h"
#include "records/employee_visit/vis_infortuni.h"
#include "records/employee_visit/vis_sottorecord.h"
#include "records/employee_visit/visita.h"
#include "services/salvavisitaliste.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/tabellabloccata.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace vorkan;
using namespace vorkan::records;

namespace {

constexpr int kVisita = 1001;
// A second visit of the same employee, whose rows must survive whatever is saved for the first.
constexpr int kAltraVisita = 1002;

// A list of `n` rows of the visit, their key columns numbered from `primo` (dates a day apart).
template<class L> std::unique_ptr<L> Righe(core::Database *db, int primo, int n)
{
    using Riga = std::remove_pointer_t<decltype(std::declval<L &>().Elemento(0))>;
    auto lista = std::make_unique<L>(db);
    // With primo 10 and n 3 the rows get the keys 10, 11 and 12; with n 0 the list stays empty.
    for (int i = primo; i < primo + n; ++i) {
        auto r = std::make_unique<Riga>(core::tstrInsert, db);
        for (const core::TMyRecord::Campo &k : r->GetChiavi()) {
            // The value the column has before it is set reveals its type, which decides below
            // between a date, a text and a number.
            const QVariant prima = r->ValoreColonna(k.nome);
            // The saver gives every row the visit's codes.
            if (k.nome == u"COD_VIS" || k.nome == u"COD_AZI")
                continue;
            // Day numbers become dates counted from 1 January 2000: 10 gives 11 January 2000.
            if (prima.typeId() == QMetaType::QDate)
                (void)r->ImpostaValoreColonna(k.nome, QDate(2000, 1, 1).addDays(i));
            else if (prima.typeId() == QMetaType::QString)
                (void)r->ImpostaValoreColonna(k.nome, QString::number(i));
            else
                (void)r->ImpostaValoreColonna(k.nome, i);
        }
        lista->Aggiungi(std::move(r));
    }
    return lista;
}

// One saver as the table of cases drives it: `n` rows from `primo` saved for the visit.
struct Saver {
    const char *nome;
    QString tabella;
    // Returns the saver's own result, so a test can check both success and the error texts.
    std::function<core::Esito(core::Database *, const TR_Visita &, int primo, int n)> salva;
};

// The saver is a template argument, so the lambda captures nothing and each case is fixed at
// compile time by its list type and function.
template<class L, core::Esito (*Salva)(const TR_Visita &, L &)> Saver Di(const char *nome, const char16_t *tabella)
{
    return {nome, QString::fromUtf16(tabella), [](core::Database *db, const TR_Visita &v, int primo, int n) {
                // The list lives only for this call, so whatever a later save finds comes from the
                // database.
                auto lista = Righe<L>(db, primo, n);
                return Salva(v, *lista);
            }};
}

// The order matters in one place: a test below takes the allergies by their index, 3.
const Saver kSaver[] = {
    Di<TRL_Vis_Rischio, &services::SalvaRischiVisita>("rischi", u"VIS_RISCHI"),
    Di<TRL_Vis_Protezione, &services::SalvaProtezioniVisita>("protezioni", u"VIS_PROTEZIONI"),
    Di<TRL_Vis_Cancerogeni, &services::SalvaCancerogeniVisita>("cancerogeni", u"VIS_CANCEROGENI"),
    Di<TRL_Vis_Allergie, &services::SalvaAllergieVisita>("allergie", u"VIS_ALLERGIE"),
    Di<TRL_Vis_Sostanza_Stupefacente, &services::SalvaSostanzeStupefacentiVisita>("sostanze", u"VIS_SOST_STUP"),
    Di<TRL_Vis_Vaccinazione, &services::SalvaVaccinazioniVisita>("vaccinazioni", u"VIS_VACCINAZIONI"),
    Di<TRL_Vis_Mal_Pro, &services::SalvaMalattieProfessionaliVisita>("malattie", u"VIS_MAL_PRO"),
    Di<TRL_Vis_Lav_Prec, &services::SalvaAnamnesiLavorativaVisita>("lavori", u"VIS_LAV_PREC"),
    Di<TRL_Vis_Infortunio, &services::SalvaInfortuniVisita>("infortuni", u"VIS_INFORTUNI"),
    Di<TRL_Vis_Prg_Srv_San, &services::SalvaProgrammaSorveglianzaVisita>("programma", u"VIS_PRG_SRV_SAN"),
};

class SaverVisita : public test::ProvaSuArchivio
{
protected:
    // The company, the employee and both visits are stored before any list, so the rows saved
    // later refer to existing records.
    SaverVisita()
    {
        t.Esegui(u"INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (1, 'Officine Sarde')"_qs);
        t.Esegui(u"INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, SESSO, STATO) VALUES (10, 1, 'ROSSI ANNA', 2, 1)"_qs);
        for (int v : {kVisita, kAltraVisita})
            t.Esegui(u"INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, COD_SCA, DAT_VIS, TIP_VIS, IDONEIT) "
                     u"VALUES (%1, 1, 10, 100, 1, '03/15/2024', 1, 0)"_qs.arg(v));
        // The records are not loaded: the two codes are set by hand, and the savers take them from
        // here.
        m_visita.SetCOD_VIS(kVisita);
        m_visita.SetCOD_AZI(1);
        m_altra.SetCOD_VIS(kAltraVisita);
        m_altra.SetCOD_AZI(1);
    }
    // The visit's rows of the table, each as its columns (the stamps left out), sorted.
    QStringList Righe(const QString &tabella, int visita)
    {
        const core::fb::ResultSet rs = db()->Seleziona(
            core::ComandoSql(u"SELECT * FROM %1 WHERE COD_VIS = %2"_qs.arg(tabella).arg(visita)));
        QStringList righe;
        for (int r = 0; r < rs.ContaRighe(); ++r) {
            QStringList celle;
            // Modification stamps may change when a row is written again, which would make
            // unchanged rows look different.
            for (int c = 0; c < rs.ContaColonne(); ++c)
                if (!rs.colonna(c).nome.startsWith(u"LAST_MODIFIED"_qs))
                    celle << rs.colonna(c).nome + u'=' + rs.valore(r, c).toString();
            righe << celle.join(u',');
        }
        // Sorting makes the comparison independent of the order of the SELECT, and the test below
        // also relies on it to pick rows by position.
        righe.sort();
        return righe;
    }
    // Both visits are in the update state because their rows already exist.
    TR_Visita m_visita{core::tstrUpdate, db()};
    TR_Visita m_altra{core::tstrUpdate, db()};
};

TEST_F(SaverVisita, EachListSaverLeavesExactlyTheListsRowsOfTheVisit)
{
    for (const Saver &s : kSaver) {
        SCOPED_TRACE(s.nome);
        // The other visit gets keys 1 and 2; its rows are compared again at the end, after three
        // saves for the first visit.
        ASSERT_TRUE(s.salva(db(), m_altra, 1, 2)) << "another visit's rows";
        const QStringList altra = Righe(s.tabella, kAltraVisita);
        ASSERT_TRUE(s.salva(db(), m_visita, 10, 3)) << "the rows stored before";
        const QStringList prima = Righe(s.tabella, kVisita);

        // Two rows kept by key, one removed, one added: what the list holds is what stays.
        const core::Esito e = s.salva(db(), m_visita, 11, 3);
        ASSERT_TRUE(e) << e.messaggio.toStdString() << " " << e.dettagli.toStdString();
        const QStringList dopo = Righe(s.tabella, kVisita);
        // The keys were 10, 11, 12 and are now 11, 12, 13, so the first two rows must equal the
        // last two from before. All have two digits, so they sort as text in the same order as by
        // number.
        EXPECT_EQ(dopo.mid(0, 2), prima.mid(1, 2)) << "rows kept are written back as they were";
        // The third row has key 13, which was not stored earlier.
        EXPECT_FALSE(prima.contains(dopo.value(2))) << "the new row";
        EXPECT_EQ(dopo.size(), prima.size());

        // With n 0 the start number plays no part.
        ASSERT_TRUE(s.salva(db(), m_visita, 1, 0));
        EXPECT_EQ(Righe(s.tabella, kVisita), QStringList()) << "an empty list deletes the stored rows";
        EXPECT_EQ(Righe(s.tabella, kAltraVisita), altra);
    }
}

TEST_F(SaverVisita, ASaverJoinsTheOpenUnitOfWorkAndAFailureNamesItsTable)
{
    const Saver &allergie = kSaver[3];
    ASSERT_TRUE(allergie.salva(db(), m_visita, 1, 2));
    const QStringList prima = Righe(allergie.tabella, kVisita);
    {
        // The saver runs inside a unit that is already open, so it must not commit by itself: the
        // rollback below has to undo its work.
        core::UnitOfWork unita(db());
        ASSERT_TRUE(allergie.salva(db(), m_visita, 5, 1));
        unita.Rollback();
    }
    EXPECT_EQ(Righe(allergie.tabella, kVisita), prima) << "the save's rollback undoes the saver";

    test::BloccaTabella(t, allergie.tabella);
    // This save would replace rows 1 and 2 with row 5. Since it fails, the old rows must all still
    // be there.
    const core::Esito e = allergie.salva(db(), m_visita, 5, 1);
    EXPECT_FALSE(e);
    // The message names the table, while the details carry the text raised by the blocking
    // trigger.
    EXPECT_EQ(e.messaggio, u"Tabella VIS_ALLERGIE."_qs);
    EXPECT_TRUE(e.dettagli.contains(u"riga bloccata"_qs)) << e.dettagli.toStdString();
    EXPECT_EQ(Righe(allergie.tabella, kVisita), prima);
}

TEST_F(SaverVisita, AOneRecordListReplacesItsRowUnlessItStandsForSeveral)
{
    // Saves a list of one record with the given state and number of days, so the cases below
    // differ only in these two values.
    const auto toxAlc = [&](core::TStatoRecord stato, int giorni) {
        TRL_Vis_Tox_Alc lista(db());
        auto r = std::make_unique<TR_Vis_Tox_Alc>(stato, db());
        (void)r->ImpostaValoreColonna(u"GG_NOIT"_qs, giorni);
        lista.Aggiungi(std::move(r));
        return services::SalvaToxAlcolVisita(m_visita, lista);
    };
    const auto giorni = [&] {
        return db()->Seleziona(core::ComandoSql(u"SELECT GG_NOIT FROM VIS_TOX_ALC WHERE COD_VIS = %1"_qs.arg(kVisita)))
            .valore(0, 0)
            .toInt();
    };
    ASSERT_TRUE(toxAlc(core::tstrInsert, 15));
    EXPECT_EQ(giorni(), 15);
    // The stored 15 is replaced by 30.
    ASSERT_TRUE(toxAlc(core::tstrUpdate, 30));
    EXPECT_EQ(giorni(), 30);
    // The record holds 45, but its state is tstrNessuno, so nothing is written and 30 remains.
    ASSERT_TRUE(toxAlc(core::tstrNessuno, 45));
    EXPECT_EQ(giorni(), 30) << "a record in state 0 leaves the stored row";
}

TEST_F(SaverVisita, TheMainDiagnosesLeaveBlankTextsOut)
{
    ASSERT_TRUE(services::SalvaDiagnosiPrincipaliVisita(m_visita, {u"Lombalgia"_qs}));
    // The second save replaces the first, so Lombalgia goes. Of the three texts, the one made of
    // spaces and the null one are skipped, which leaves a single row.
    ASSERT_TRUE(services::SalvaDiagnosiPrincipaliVisita(m_visita, {u"Ipoacusia da rumore"_qs, u"  "_qs, QString()}));
    EXPECT_EQ(Righe(u"VIS_DIA_PRI"_qs, kVisita), QStringList{u"COD_AZI=1,COD_VIS=1001,DIA_PRI=Ipoacusia da rumore"_qs});
}

} // namespace
