// The catalogue of the record classes: for every record class of the tree, each column of
// its table in a new practice database is one of its columns or is left out below with the
// reason, and each column it declares (but those of later releases) is in the table. A new
// column of the schema path that no record reads then fails here, and so does a record
// class left out of this list.
#include "core/codes/tabelle.h"
#include "core/db/catalogo.h"
#include "core/db/giornale.h"
#include "core/db/ope_slave.h"
#include "core/identity/utenti.h"
#include "documents/output/email/personalizzazioniemail.h"
#include "records/company/agenda.h"
#include "records/company/azienda.h"
#include "records/company/cancerogeni.h"
#include "records/company/classificazioni.h"
#include "records/company/dipstorico.h"
#include "records/company/dottore.h"
#include "records/company/enti.h"
#include "records/company/fatture.h"
#include "records/company/fileuten.h"
#include "records/company/luoghi.h"
#include "records/company/mansioni.h"
#include "records/company/mansionireparto.h"
#include "records/company/modulistica.h"
#include "records/company/normopatologie.h"
#include "records/company/numerodipendenti.h"
#include "records/company/persone.h"
#include "records/company/predefiniti.h"
#include "records/company/preventivi.h"
#include "records/company/prezziario.h"
#include "records/company/protocolli.h"
#include "records/company/referenti.h"
#include "records/company/reparto.h"
#include "records/company/scadenze.h"
#include "records/company/servizi.h"
#include "records/company/sopralluogo.h"
#include "records/company/stabilimento.h"
#include "records/company/stampeopzioni.h"
#include "records/company/tabellalock.h"
#include "records/company/vaccinazioni.h"
#include "records/employee_visit/dipendente.h"
#include "records/employee_visit/dipendente_legacy.h"
#include "records/employee_visit/dipendente_sottorecord.h"
#include "records/employee_visit/vis_acc_int.h"
#include "records/employee_visit/vis_allergie.h"
#include "records/employee_visit/vis_anam_per.h"
#include "records/employee_visit/vis_anam_testo.h"
#include "records/employee_visit/vis_diagnosi.h"
#include "records/employee_visit/vis_esaus.h"
#include "records/employee_visit/vis_infortuni.h"
#include "records/employee_visit/vis_normopatologie.h"
#include "records/employee_visit/vis_radion.h"
#include "records/employee_visit/vis_sottorecord.h"
#include "records/employee_visit/visita.h"
#include "records/exams/vis_arti_superiori.h"
#include "records/exams/vis_audio.h"
#include "records/exams/vis_audit.h"
#include "records/exams/vis_ceca.h"
#include "records/exams/vis_covid.h"
#include "records/exams/vis_dis_nasali.h"
#include "records/exams/vis_esiti_all3b.h"
#include "records/exams/vis_matricewest.h"
#include "records/exams/vis_quelavnot.h"
#include "records/exams/vis_quemussch.h"
#include "records/exams/vis_questionario_age.h"
#include "records/exams/vis_questionario_vdt.h"
#include "records/exams/vis_rachide.h"
#include "records/exams/vis_sonno_osas.h"
#include "records/exams/vis_spiro.h"
#include "records/exams/vis_test_droghe.h"
#include "records/exams/vis_titmus.h"
#include "records/exams/vis_vestibolare.h"
#include "records/exams/vis_visiotest.h"
#include "records/exams/vis_vismed_droghe.h"
#include "records/settings/personalizzazioni.h"
#include "tests/support/databasetemporaneo.h"

#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>

#include <functional>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

using namespace vorkan;

namespace {

// One record class: its name, and its table and columns on a database.
struct ClasseRecord {
    // The name without its namespace. It has to match what ClassiDichiarate captures from the
    // headers, and it is the first half of the keys in kColonneEscluse.
    QString nome;
    // Takes the database at call time, because the table name is asked of a record object and some
    // record classes can only be built on a database.
    std::function<QString(core::Database *)> tabella;
    std::vector<core::DefinizioneColonna> colonne;
};

// Turns a record type into a plain ClasseRecord value: what depends on R is either copied out or
// closed over in the lambda, so unrelated classes fit in one vector.
template<class R> ClasseRecord Classe(const char *qualificato)
{
    ClasseRecord c;
    // Keeps the part after the last "::", so "records::TR_Azienda" becomes "TR_Azienda".
    c.nome = QString::fromLatin1(qualificato).section(u"::"_qs, -1);
    // Nothing is constructed until the function is called, so the list can be built without a
    // database. The branch is chosen at compile time from the constructors R has: state and
    // database, then database alone, then state alone, where db goes unused. The order matters for
    // a class that has more than one of them, and the branches not taken are never instantiated,
    // so they need not compile for R.
    c.tabella = [](core::Database *db) {
        // A read-only record refuses the insert state.
        if constexpr (std::is_constructible_v<R, core::TStatoRecord, core::Database *>)
            return R(core::tstrNessuno, db).GetTabella();
        else if constexpr (std::is_constructible_v<R, core::Database *>)
            return R(db).GetTabella();
        else
            return R(core::tstrNessuno).GetTabella();
    };
    for (const auto &colonna : R::Colonne().Colonne())
        c.colonne.push_back(colonna.def);
    return c;
}
// The argument serves both as the type and, through #R, as its text. Write the class's own name:
// an alias would compile, but its text would not match the name found in the headers.
#define CLASSE(R) Classe<R>(#R)

// The list both tests walk. It is built on the first call and then shared, so the column tables of
// the records are not asked for while the program's static objects are still being initialised.
const std::vector<ClasseRecord> &Classi()
{
    // A new record class needs its header included above and an entry here. The name is written
    // with its namespace, which Classe strips again.
    static const std::vector<ClasseRecord> classi{
        CLASSE(core::TR_Giornale),
        CLASSE(core::TR_Ope_Slave),
        CLASSE(core::TR_Tabelle),
        CLASSE(core::TR_Utenti),
        CLASSE(documents::TPersonalizzazioniEmail),
        CLASSE(records::TR_Appuntamenti),
        CLASSE(records::TR_Appunti),
        CLASSE(records::TR_Ateco_2007),
        CLASSE(records::TR_Azi_Fattura),
        CLASSE(records::TR_Azi_Nr_Dip),
        CLASSE(records::TR_Azi_Persone),
        CLASSE(records::TR_Azi_Prezziario),
        CLASSE(records::TR_Azi_Servizi),
        CLASSE(records::TR_Azi_Sopralluogo),
        CLASSE(records::TR_Azi_Stabilimento),
        CLASSE(records::TR_Azienda),
        CLASSE(records::TR_Cancerogeni),
        CLASSE(records::TR_Comune),
        CLASSE(records::TR_Default_Anamnesi_Personale),
        CLASSE(records::TR_Default_Visite_Multiple),
        CLASSE(records::TR_Dip_Allergia_Legacy),
        CLASSE(records::TR_Dip_Cancerogeni_Legacy),
        CLASSE(records::TR_Dip_Infortunio_Legacy),
        CLASSE(records::TR_Dip_Lav_Prec_Legacy),
        CLASSE(records::TR_Dip_Legacy),
        CLASSE(records::TR_Dip_Mal_Pro_Legacy),
        CLASSE(records::TR_Dip_Normopatologia_Legacy),
        CLASSE(records::TR_Dip_Prg_Srv_San),
        CLASSE(records::TR_Dip_Prg_Srv_San_Legacy),
        CLASSE(records::TR_Dip_Protezione_Legacy),
        CLASSE(records::TR_Dip_Ris),
        CLASSE(records::TR_Dip_Rischio_Legacy),
        CLASSE(records::TR_Dip_Sostanza_Stupefacente_Legacy),
        CLASSE(records::TR_Dip_Storico),
        CLASSE(records::TR_Dip_Vaccinazione_Legacy),
        CLASSE(records::TR_Dip_Vaccinazioni),
        CLASSE(records::TR_Dipendente),
        CLASSE(records::TR_Dottore),
        CLASSE(records::TR_Enti),
        CLASSE(records::TR_FileUten),
        CLASSE(records::TR_Malattia_Professionale),
        CLASSE(records::TR_Mansioni_Esami_Scadenze),
        CLASSE(records::TR_Mansioni_Rischi),
        CLASSE(records::TR_Mansioni_Vaccinazioni),
        CLASSE(records::TR_ModulisticaPersonale),
        CLASSE(records::TR_Nazione),
        CLASSE(records::TR_Normopatologie),
        CLASSE(records::TR_Note_Generiche),
        CLASSE(records::TR_Personalizzazioni),
        CLASSE(records::TR_Prev_Pres),
        CLASSE(records::TR_Preventivo),
        CLASSE(records::TR_Protocolli_Standard),
        CLASSE(records::TR_Provincia),
        CLASSE(records::TR_Referente),
        CLASSE(records::TR_Rep_Man_Des),
        CLASSE(records::TR_Rep_Man_Prg_Srv_San),
        CLASSE(records::TR_Rep_Man_Ris),
        CLASSE(records::TR_Rep_Man_Vac),
        CLASSE(records::TR_Rep_Mansioni),
        CLASSE(records::TR_Reparto),
        CLASSE(records::TR_Rubrica),
        CLASSE(records::TR_Scadenze),
        CLASSE(records::TR_ScadenzeAttivita),
        CLASSE(records::TR_ScadenzeDettaglio),
        CLASSE(records::TR_Stampe_Opzioni),
        CLASSE(records::TR_TabellaLock),
        CLASSE(records::TR_Vaccinazioni_Scadenze),
        CLASSE(records::TR_Vaccinazioni_Scadenze_No_Tetan),
        CLASSE(records::TR_Vis_Acc_Int),
        CLASSE(records::TR_Vis_Allergia),
        CLASSE(records::TR_Vis_Anam_Fam),
        CLASSE(records::TR_Vis_Anam_Pat),
        CLASSE(records::TR_Vis_Anam_Per),
        CLASSE(records::TR_Vis_Arti_Superiori),
        CLASSE(records::TR_Vis_Audio),
        CLASSE(records::TR_Vis_Audit),
        CLASSE(records::TR_Vis_Cancerogeni),
        CLASSE(records::TR_Vis_Ceca),
        CLASSE(records::TR_Vis_Covid),
        CLASSE(records::TR_Vis_Dia_Pri),
        CLASSE(records::TR_Vis_Dis_Nasali),
        CLASSE(records::TR_Vis_Esa_Int),
        CLASSE(records::TR_Vis_Esaus),
        CLASSE(records::TR_Vis_Esiti_All3b),
        CLASSE(records::TR_Vis_Infortunio),
        CLASSE(records::TR_Vis_Invalidita),
        CLASSE(records::TR_Vis_Lav_Prec),
        CLASSE(records::TR_Vis_Mal_Pro),
        CLASSE(records::TR_Vis_MatriceWest),
        CLASSE(records::TR_Vis_Normopatologia),
        CLASSE(records::TR_Vis_Prg_Srv_San),
        CLASSE(records::TR_Vis_Protezione),
        CLASSE(records::TR_Vis_QueLavNot),
        CLASSE(records::TR_Vis_QueMusSch),
        CLASSE(records::TR_Vis_Questionario_AGE),
        CLASSE(records::TR_Vis_Questionario_VDT),
        CLASSE(records::TR_Vis_Rachide),
        CLASSE(records::TR_Vis_RadIon),
        CLASSE(records::TR_Vis_Rie_Tra),
        CLASSE(records::TR_Vis_Rischio),
        CLASSE(records::TR_Vis_Sonno_Osas),
        CLASSE(records::TR_Vis_Sostanza_Stupefacente),
        CLASSE(records::TR_Vis_Spiro),
        CLASSE(records::TR_Vis_Test_Droghe),
        CLASSE(records::TR_Vis_Titmus),
        CLASSE(records::TR_Vis_Tox_Alc),
        CLASSE(records::TR_Vis_Vaccinazione),
        CLASSE(records::TR_Vis_Vestibolare),
        CLASSE(records::TR_Vis_VisMed_Droghe),
        CLASSE(records::TR_Vis_Visiotest),
        CLASSE(records::TR_Visita),
    };
    return classi;
}

// The columns of a table that its record class does not read, as "class.COLUMN", with the
// reason.
const QMap<QString, QString> kColonneEscluse{
    {u"TR_Vis_Normopatologia.STC"_qs, u"added by the schema upgrade; the record neither writes nor reads it"_qs},
    {u"TR_Vis_Titmus.TV_VB_IPER_SN"_qs, u"never read or written: it stays NULL on the rows the record inserts"_qs},
};

// The record classes the tree declares, found in its headers.
QSet<QString> ClassiDichiarate()
{
    // Two ways of declaring a record are recognised: the static Colonne() accessor, whose class
    // lands in group 1, and the VORKAN_RECORD_LEGACY macro, whose first argument lands in group 2.
    // The multiline option lets ^ match at the start of each line and not just of the file.
    // Spacing counts: "static const core::TabellaColonne<TR_X> &Colonne();" matches, the same
    // declaration broken over two lines does not.
    static const QRegularExpression dichiarazione(
        uR"(static const (?:core::)?TabellaColonne<(\w+)> &Colonne\(\);|^VORKAN_RECORD_LEGACY\((\w+),)"_qs,
        QRegularExpression::MultilineOption);
    const QString radice = test::PercorsoSorgente(QString());
    QSet<QString> classi;
    QDirIterator it(radice, {u"*.h"_qs}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString percorso = it.next();
        // The filters look at the path below the source root, so a checkout that itself lies under
        // a folder such as "tests/" keeps its headers. "build" has no slash and therefore also
        // drops siblings like "build-debug"; "tests/" is dropped at any depth.
        const QString relativo = QDir(radice).relativeFilePath(percorso);
        // The benchmarks' own tables and the tests' records are not the system's.
        if (relativo.startsWith(u"build"_qs) || relativo.startsWith(u"bench/"_qs) || relativo.startsWith(u"."_qs)
            || relativo.contains(u"tests/"_qs))
            continue;
        QFile f(percorso);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QString testo = QString::fromUtf8(f.readAll());
        // One header may declare several records, so every match is taken; the set absorbs a name
        // that is met twice.
        for (auto m = dichiarazione.globalMatch(testo); m.hasNext();) {
            const auto trovata = m.next();
            // Only one alternative of the pattern takes part in a match, and the group of the
            // other comes back empty.
            const QString nome = trovata.captured(1).isEmpty() ? trovata.captured(2) : trovata.captured(1);
            // The templates' own parameter names.
            if (nome != u"R"_qs && nome != u"Classe"_qs)
                classi.insert(nome);
        }
    }
    return classi;
}

// Compares the source tree with the list by name alone and needs no database, only the headers at
// the path the sources were built from.
TEST(CatalogoColonne, EveryRecordClassOfTheTreeIsListed)
{
    QSet<QString> elencate;
    for (const ClasseRecord &c : Classi())
        elencate.insert(c.nome);
    const QSet<QString> dichiarate = ClassiDichiarate();
    // The difference goes one way: a listed class that the scan does not find is no failure. If
    // the scan found nothing at all, this would be empty and pass, which is what the two checks at
    // the end of the test rule out.
    QStringList mancanti = (dichiarate - elencate).values();
    // A QSet has no fixed order; sorting makes the failure text the same from run to run.
    mancanti.sort();
    EXPECT_EQ(mancanti, QStringList());
    // The search itself finds the classes it must.
    EXPECT_TRUE(dichiarate.contains(u"TR_Azienda"_qs));
    EXPECT_TRUE(dichiarate.contains(u"TR_Dip_Legacy"_qs));
}

// Supplies the practice database that the table functions and the catalogue queries below are
// given; gtest builds the fixture anew for each test.
class Catalogo : public ::testing::Test
{
protected:
    test::ArchivioDiTest t;
};

// Checks both directions for each class, table against record and record against table. Mismatches
// are collected and reported after the loop, so one run shows them all instead of stopping at the
// first.
TEST_F(Catalogo, EveryColumnOfARecordTableIsReadOrLeftOutWithItsReason)
{
    QStringList nonLette, assenti;
    // The exclusions that matched a column during the loop; the last check compares them with the
    // whole of kColonneEscluse.
    QSet<QString> esclusioniUsate;
    for (const ClasseRecord &c : Classi()) {
        const QString tabella = c.tabella(&t.db());
        // A missing table is reported once, as "class: table name", and the class is left there;
        // going on would list each of its columns as missing too.
        if (!core::EsisteTabella(t.db(), tabella)) {
            assenti << c.nome + u": table "_qs + tabella;
            continue;
        }
        const QSet<QString> colonneTabella = core::ColonneTabella(t.db(), tabella);
        QSet<QString> lette;
        for (const core::DefinizioneColonna &d : c.colonne) {
            // Noted before the successiva test, so a column of a later release counts as read if
            // the table already has it.
            lette.insert(d.nome);
            // The flag excuses absence only: a column marked successiva may be missing from the
            // table, while any other declared column that is missing is reported. Names are
            // compared exactly, letter case included.
            if (!d.successiva && !colonneTabella.contains(d.nome))
                assenti << c.nome + u"."_qs + d.nome;
        }
        for (const QString &colonna : colonneTabella) {
            if (lette.contains(colonna))
                continue;
            // The key carries the class and not the table, as in "TR_Vis_Titmus.TV_VB_IPER_SN", so
            // two classes on the same table need an exclusion each for a column neither reads.
            const QString chiave = c.nome + u"."_qs + colonna;
            if (kColonneEscluse.contains(chiave))
                esclusioniUsate.insert(chiave);
            else
                nonLette << chiave;
        }
    }
    nonLette.sort();
    assenti.sort();
    // Expectations rather than assertions: a failure here still lets the missing columns and the
    // exclusions be checked in the same run.
    EXPECT_EQ(nonLette, QStringList()) << "columns of a table that its record class neither reads nor leaves out";
    EXPECT_EQ(assenti, QStringList()) << "columns a record class declares that its table lacks";
    // Every exclusion names a column still left out, with its reason.
    for (auto it = kColonneEscluse.cbegin(); it != kColonneEscluse.cend(); ++it) {
        // An exclusion becomes stale, and fails here, when the record starts to declare the
        // column, when the column is no longer in the table, or when the class leaves Classi().
        // Remove the entry then.
        EXPECT_TRUE(esclusioniUsate.contains(it.key())) << it.key().toStdString();
        // A reason made of blanks counts as none.
        EXPECT_FALSE(it.value().trimmed().isEmpty()) << it.key().toStdString();
    }
}

} // namespace
