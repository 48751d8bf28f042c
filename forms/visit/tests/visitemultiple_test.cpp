#include "core/base/orologio.h"
#include "core/ui/ml_dtedit.h"
#include "forms/visit/f_visitanuovamultipla.h"
#include "forms/visit/tests/dati_visita.h"
#include "services/visitemultiple.h"
#include "tests/support/dialoghimodali.h"
#include "tests/support/personalizzazionicaricate.h"
#include "tests/support/registratoreavanzamento.h"

#include <QPushButton>
#include <QToolButton>
#include <QTableWidget>

using namespace vorkan;
using namespace vorkan::forms;
using namespace vorkan::services;

namespace {

// Both employees in department 4 as welders, whose protocol asks for the medical visit
// (annual), the ECG (biennial) and the audiometry (preventive visits only).
const QString kProtocollo = uR"SQL(
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9700, 'SCADENZE', 2, 'BIENNALE', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9701, 'MANSIONI', 1, 'SALDATORE', 'S');
INSERT INTO REPARTI (COD_REP, COD_AZI, DES_REP) VALUES (4, 1, 'Saldatura');
UPDATE DIPENDENTI SET COD_REP = 4;
INSERT INTO DIP_STORICO (COD_DIP, COD_AZI, DAT_STO, MANSION) VALUES (10, 1, '01/01/2020', 1);
INSERT INTO DIP_STORICO (COD_DIP, COD_AZI, DAT_STO, MANSION) VALUES (11, 1, '01/01/2020', 1);
INSERT INTO REP_MAN_PRG_SRV_SAN (COD_REP, COD_MAN, COD_ESA, COD_SCA, COD_AZI, TIP_VIM) VALUES (4, 1, 100, 1, 1, 'R');
INSERT INTO REP_MAN_PRG_SRV_SAN (COD_REP, COD_MAN, COD_ESA, COD_SCA, COD_AZI) VALUES (4, 1, 101, 2, 1);
INSERT INTO REP_MAN_PRG_SRV_SAN (COD_REP, COD_MAN, COD_ESA, COD_SCA, COD_AZI, TIP_VIM) VALUES (4, 1, 108, 1, 1, 'P');
)SQL"_qs;

const QDate kOggi(2025, 6, 15);

class VisiteMultiple : public test::ProvaVisita
{
protected:
    VisiteMultiple()
    {
        core::ImpostaOrologio(QDateTime(kOggi, QTime(9, 0)));
        t.Esegui(kProtocollo);
        // The settings row of the archive, as the start loads it.
        test::ImpostaPersonalizzazioni(records::CaricaPersonalizzazioni(db()));
    }
    ~VisiteMultiple() override { core::ImpostaOrologio({}); }
    // A stored visit of the employee on the date.
    int Visita(int esame, int dipendente, const QDate &data)
    {
        const int codice = NuovaVisita(esame, dipendente);
        t.Esegui(u"UPDATE VISITE SET DAT_VIS = '%1' WHERE COD_VIS = %2"_qs.arg(data.toString(u"MM/dd/yyyy"_qs))
                     .arg(codice));
        return codice;
    }
    static RigaVisitaMultipla Riga(const QString &esame, const QString &periodicita, const QString &tipo = {},
                                   const QString &motivo = {})
    {
        RigaVisitaMultipla r;
        r.crea = true;
        r.data = u"15/06/2025"_qs;
        r.esame = esame;
        r.periodicita = periodicita;
        r.tipo = tipo;
        r.motivo = motivo;
        return r;
    }
    QString Visite(int dipendente)
    {
        return t
            .Scalare(u"SELECT LIST(COD_ESA || ':' || COD_SCA, ' ') FROM (SELECT COD_ESA, COD_SCA FROM VISITE "
                     "WHERE COD_DIP = %1 AND DAT_VIS = '06/15/2025' ORDER BY COD_VIS)"_qs.arg(dipendente))
            .toString();
    }
};

TEST_F(VisiteMultiple, DueTestByMonthsSinceTheLatestVisitAndTheVisitKind)
{
    QHash<int, QDate> ultime{{101, kOggi.addMonths(-8)}, {102, kOggi.addMonths(-7)}};
    struct Caso {
        const char *nome;
        int esame;
        int tipo;
        QString descrizione;
        bool dovuta;
    };
    const Caso casi[] = {
        {"annual, done 8 months ago", 101, 0, u"ECG"_qs, true},
        {"annual, done 7 months ago", 102, 0, u"QUESTIONARI"_qs, false},
        {"never done", 103, 0, u"VDT"_qs, true},
        {"preventive visits only", 103, 1, u"VDT"_qs, false},
        {"extraordinary visits only", 103, 3, u"VDT"_qs, false},
        {"the medical visit itself, whatever its kind", 100, 1, u"VISITA MEDICA"_qs, true},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(VisitaDovuta(ultime, c.esame, kOggi, c.tipo, c.descrizione, u"ANNUALE"_qs), c.dovuta);
    }
}

TEST_F(VisiteMultiple, ProtocolRowsProposeDueExamsAndColourADeadlineWithinFourMonths)
{
    Visita(101, 10, kOggi.addMonths(-3));
    Visita(kVisitaMedica, 10, kOggi.addMonths(-10));
    CaricamentoVisiteMultiple c;
    ASSERT_TRUE(CaricaDaProtocollo(10, true, false, c, db()).ok);
    EXPECT_EQ(c.titolo, u"Esami importati dal Protocollo del Reparto"_qs);
    ASSERT_EQ(c.righe.size(), 3);
    QStringList righe;
    for (const RigaVisitaMultipla &r : std::as_const(c.righe))
        righe << r.esame + u'|' + (r.crea ? u"S"_qs : u"N"_qs) + u'|' + r.precedente.toString(u"dd/MM/yyyy"_qs) + u'|'
                + r.tipo + u'|' + (r.duplica ? u"S"_qs : u"N"_qs) + u'|' + r.visitaMedica + u'|'
                + (r.inScadenza ? u"arancio"_qs : QString());
    std::sort(righe.begin(), righe.end());
    EXPECT_EQ(righe, QStringList({u"AUDIOMETRIA|N|||N|Preventiva|"_qs, u"ECG|N|15/03/2025||S|Tutte|"_qs,
                                  u"VISITA MEDICA|S|15/08/2024|Periodica|S|-|"_qs}));

    // The employee's own protocol comes first, and only there a near deadline is coloured.
    t.Esegui(u"INSERT INTO DIP_PRG_SRV_SAN (COD_DIP, COD_ESA, COD_SCA, COD_AZI) VALUES (10, 100, 1, 1)"_qs);
    ASSERT_TRUE(CaricaDaProtocollo(10, true, false, c, db()).ok);
    EXPECT_EQ(c.titolo, u"Esami importati dal Protocollo del Dipendente"_qs);
    ASSERT_EQ(c.righe.size(), 1);
    EXPECT_TRUE(c.righe[0].inScadenza);
    EXPECT_TRUE(c.righe[0].crea);

    // Neither protocol: the message names the job role and no row comes.
    t.Esegui(u"DELETE FROM REP_MAN_PRG_SRV_SAN"_qs);
    ASSERT_TRUE(CaricaDaProtocollo(11, true, false, c, db()).ok);
    EXPECT_TRUE(c.righe.isEmpty());
    EXPECT_EQ(c.messaggio, u"Non è stato definito un Protocollo nè per il Dipendente nè per il Reparto per la "
                           "mansione di SALDATORE.\r\nNon è quindi possibile inserire nessun esame / visita."_qs);
    TF_VisitaNuovaMultipla dialogo(nullptr, db());
    EXPECT_FALSE(dialogo.CaricaDaProtocollo(11, true, false));
    EXPECT_EQ(messaggi.Testi().last(), c.messaggio);
}

TEST_F(VisiteMultiple, DefaultsGiveCheckedRowsWithTheirTypeAndReason)
{
    t.Esegui(u"INSERT INTO DEF_MUL_VIS (COD_ESA, COD_SCA, TIP_VIS, TIP_PER, MOT_PER) VALUES (100, 1, 3, 6, 'rientro');\n"
             "INSERT INTO DEF_MUL_VIS (COD_ESA, COD_SCA, TIP_VIS, TIP_PER) VALUES (109, 2, 0, 0);\n"_qs);
    CaricamentoVisiteMultiple c;
    ASSERT_TRUE(CaricaDaDefault(10, c, db()).ok);
    EXPECT_EQ(c.titolo, u"Esami importati da Utilità -> Default Visite Multiple"_qs);
    ASSERT_EQ(c.righe.size(), 2);
    for (const RigaVisitaMultipla &r : std::as_const(c.righe)) {
        EXPECT_TRUE(r.crea);
        if (r.IsVisitaMedica()) {
            EXPECT_EQ(r.tipo, u"Straordinaria"_qs);
            EXPECT_EQ(r.motivo, u"altri motivi"_qs);
            EXPECT_EQ(r.ulterioreMotivo, u"rientro"_qs);
        } else {
            EXPECT_EQ(r.esame, u"SPIROMETRIA"_qs);
            EXPECT_TRUE(r.tipo.isEmpty());
        }
    }
}

TEST_F(VisiteMultiple, CheckedRowsAreCheckedInOrderWithTheirRowNumbers)
{
    QList<RigaVisitaMultipla> righe{
        Riga(u"ECG"_qs, u"ANNUALE"_qs),
        Riga(u"VISITA MEDICA"_qs, u"ANNUALE"_qs),
        Riga(u"VISITA MEDICA"_qs, u"ANNUALE"_qs, u"Periodica"_qs),
        Riga(u"VISITA MEDICA"_qs, u"ANNUALE"_qs, u"Preventiva"_qs),
        Riga({}, {}),
        Riga(u"ESAME IGNOTO"_qs, u"Triennale / SESSENNALE"_qs),
        Riga(u"ECG"_qs, u"MENSILE IGNOTA"_qs),
        Riga({}, u"ANNUALE"_qs),
    };
    righe[0].data.clear();
    righe[7].crea = false;
    EXPECT_EQ(ControllaRighe(righe, db()),
              QStringList({u"RIGA 1 : Data visita non impostata correttamente"_qs,
                           u"RIGA 2 : Tipo visita medica non impostata correttamente"_qs,
                           u"RIGA 3 : Motivazione non impostata correttamente"_qs,
                           u"RIGA 5 : Periodicità non impostata correttamente"_qs,
                           u"RIGA 5 : Esame non impostato correttamente"_qs,
                           u"RIGA 6 : Periodicità Triennale / SESSENNALE, impostare quella corretta."_qs,
                           u"RIGA 6 : Esame \"ESAME IGNOTO\" non trovato in archivio."_qs,
                           u"RIGA 7 : Periodicità \"MENSILE IGNOTA\" non trovato in archivio."_qs}));
}

TEST_F(VisiteMultiple, BatchCreatesTheCheckedRowsAndLinksThemToItsMedicalVisit)
{
    QList<RigaVisitaMultipla> righe{Riga(u"VISITA MEDICA"_qs, u"ANNUALE"_qs, u"Periodica"_qs, u"su richiesta"_qs),
                                    Riga(u"ECG"_qs, u"BIENNALE"_qs), Riga(u"SPIROMETRIA"_qs, u"ANNUALE"_qs),
                                    Riga(u"AUDIOMETRIA"_qs, u"ANNUALE"_qs)};
    righe[0].ulterioreMotivo = u"dal datore"_qs;
    righe[0].idoneita = u"IDONEO"_qs;
    righe[0].note = u"nota"_qs;
    righe[2].risultato = u"normale"_qs;
    righe[3].crea = false;
    const EsitoVisiteRighe e = CreaVisiteRighe(1, 10, u"Dr. Mura"_qs, righe, false, db());
    ASSERT_TRUE(e.ok) << e.errore.toStdString();
    ASSERT_EQ(e.visite.size(), 3);
    EXPECT_EQ(Visite(10), u"100:1 101:2 109:1"_qs);
    EXPECT_EQ(t.Scalare(u"SELECT TIP_VIS || '/' || TIP_PER || '/' || MOT_PER || '/' || IDONEIT || '/' || NOTE || '/' "
                        "|| TRIM(FIRMA) FROM VISITE WHERE COD_VIS = "_qs
                        + QString::number(e.visite[0]))
                  .toString(),
              u"2/3/dal datore/4/nota/Dr. Mura"_qs);
    EXPECT_EQ(t.Scalare(u"SELECT VAL_RIS FROM VISITE WHERE COD_VIS = "_qs + QString::number(e.visite[2])).toString(),
              u"normale"_qs);
    EXPECT_EQ(t.Scalare(u"SELECT LIST(COD_VIS || '>' || COD_ACC_INT, ' ') FROM (SELECT COD_VIS, COD_ACC_INT FROM "
                        "VIS_ACC_INT WHERE COD_AZI = 1 ORDER BY COD_ACC_INT)"_qs)
                  .toString(),
              QString::number(e.visite[0]) + u'>' + QString::number(e.visite[1]) + u' ' + QString::number(e.visite[0])
                  + u'>' + QString::number(e.visite[2]));
    EXPECT_EQ(t.Scalare(u"SELECT DAT_ULT_VIS FROM AZIENDE WHERE COD_AZI = 1"_qs).toDate(), kOggi);

    // Without a medical visit the exams stand alone.
    const EsitoVisiteRighe soli = CreaVisiteRighe(1, 11, {}, {Riga(u"ECG"_qs, u"BIENNALE"_qs)}, false, db());
    ASSERT_TRUE(soli.ok) << soli.errore.toStdString();
    EXPECT_EQ(t.Conta(u"VIS_ACC_INT"_qs), 2);
}

// Over a run the company's last visit follows its latest medical visit, whatever order
// the dates come in; where the company's row is stamped, every batch stamps it.
TEST_F(VisiteMultiple, ARunRaisesTheCompanysLastVisitToItsLatestMedicalVisit)
{
    const auto medica = [](const QString &data) {
        RigaVisitaMultipla r = Riga(u"VISITA MEDICA"_qs, u"ANNUALE"_qs, u"Periodica"_qs, u"su richiesta"_qs);
        r.data = data;
        return QList<RigaVisitaMultipla>{r};
    };
    const auto ultima = [&] { return t.Scalare(u"SELECT DAT_ULT_VIS FROM AZIENDE WHERE COD_AZI = 1"_qs).toDate(); };
    t.Esegui(u"UPDATE AZIENDE SET DAT_ULT_VIS = '01/01/2025' WHERE COD_AZI = 1"_qs);
    {
        PreparazioneVisiteRighe preparazione(1, u"Dr. Mura"_qs, medica(u"01/06/2025"_qs), db());
        const struct {
            int dipendente;
            QString data;
            QDate attesa;
        } casi[] = {{10, u"01/06/2025"_qs, QDate(2025, 6, 1)},
                    {11, u"10/06/2025"_qs, QDate(2025, 6, 10)},
                    {10, u"05/06/2025"_qs, QDate(2025, 6, 10)},
                    {11, u"10/06/2025"_qs, QDate(2025, 6, 10)},
                    {10, u"12/06/2025"_qs, QDate(2025, 6, 12)}};
        for (const auto &c : casi) {
            const EsitoVisiteRighe e = CreaVisiteRighe(preparazione, c.dipendente, medica(c.data), false, db());
            ASSERT_TRUE(e.ok) << e.errore.toStdString();
            EXPECT_EQ(ultima(), c.attesa) << c.dipendente << " " << c.data.toStdString();
        }
    }

    t.Esegui(u"UPDATE PERSONALIZZAZIONI SET OFFLINE = 'S'"_qs);
    PreparazioneVisiteRighe preparazione(1, u"Dr. Mura"_qs, medica(u"01/06/2025"_qs), db());
    for (const int dipendente : {10, 11}) {
        t.Esegui(u"UPDATE AZIENDE SET LAST_MODIFIED = NULL WHERE COD_AZI = 1"_qs);
        const EsitoVisiteRighe e = CreaVisiteRighe(preparazione, dipendente, medica(u"01/06/2025"_qs), false, db());
        ASSERT_TRUE(e.ok) << e.errore.toStdString();
        EXPECT_EQ(t.Scalare(u"SELECT LAST_MODIFIED FROM AZIENDE WHERE COD_AZI = 1"_qs).toDate(), kOggi) << dipendente;
        EXPECT_EQ(ultima(), QDate(2025, 6, 12));
    }
}

TEST_F(VisiteMultiple, ACompanyDateThatCannotBeRaisedUndoesThatEmployeesVisits)
{
    t.Esegui(u"UPDATE AZIENDE SET DAT_ULT_VIS = '01/01/2025' WHERE COD_AZI = 1;\n"
             "CREATE EXCEPTION AZIENDA_RIFIUTATA 'azienda rifiutata';\n"
             "SET TERM ^ ;\n"
             "CREATE TRIGGER RIFIUTA_AZIENDA FOR AZIENDE BEFORE UPDATE AS BEGIN EXCEPTION AZIENDA_RIFIUTATA; END^\n"
             "SET TERM ; ^\n"_qs);
    const QList<RigaVisitaMultipla> righe{Riga(u"VISITA MEDICA"_qs, u"ANNUALE"_qs, u"Periodica"_qs, u"su richiesta"_qs),
                                          Riga(u"ECG"_qs, u"BIENNALE"_qs)};
    PreparazioneVisiteRighe preparazione(1, u"Dr. Mura"_qs, righe, db());
    const QDate prima = preparazione.ultimaVisitaAzienda;
    const EsitoVisiteRighe e = CreaVisiteRighe(preparazione, 10, righe, false, db());
    EXPECT_FALSE(e.ok);
    EXPECT_TRUE(e.errore.contains(u"azienda rifiutata"_qs)) << e.errore.toStdString();
    EXPECT_TRUE(e.visite.isEmpty());
    EXPECT_EQ(Visite(10), QString());
    EXPECT_EQ(t.Conta(u"VIS_ACC_INT"_qs), 0);
    EXPECT_EQ(t.Scalare(u"SELECT DAT_ULT_VIS FROM AZIENDE WHERE COD_AZI = 1"_qs).toDate(), QDate(2025, 1, 1));
    EXPECT_EQ(preparazione.ultimaVisitaAzienda, prima);
}

TEST_F(VisiteMultiple, ManyEmployeesGetAnnualRowsAlwaysOthersWhenDueAndAFailingLinkUndoesOneBatch)
{
    Visita(101, 10, kOggi.addMonths(-6)); // the biennial ECG is not due for employee 10
    t.Esegui(u"CREATE EXCEPTION LINK_RIFIUTATO 'collegamento rifiutato';\n"
             "SET TERM ^ ;\n"
             "CREATE TRIGGER RIFIUTA_LINK FOR VIS_ACC_INT BEFORE INSERT AS BEGIN "
             "IF (EXISTS(SELECT 1 FROM VISITE WHERE COD_VIS = NEW.COD_VIS AND COD_DIP = 11)) THEN "
             "EXCEPTION LINK_RIFIUTATO; END^\n"
             "SET TERM ; ^\n"_qs);
    t.Esegui(u"INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, SESSO, STATO, COD_REP) VALUES (12, 1, 'VERDI "
             "PIA', 2, 1, 4);\n"
             "INSERT INTO DIP_STORICO (COD_DIP, COD_AZI, DAT_STO, MANSION) VALUES (12, 1, '01/01/2020', 1);\n"_qs);
    test::RegistratoreAvanzamento avanzamento;
    const auto conferma = test::QuandoModale([](QWidget *w) {
        if (auto *b = w->findChild<QPushButton *>(u"PSB_Salva"_qs))
            b->click();
    });
    ASSERT_TRUE(ApriVisitaNuovaMultiplaDipendenti(1, {12, 11, 10}, u"Dr. Mura"_qs, nullptr, db()));
    // The dialog starts from the department protocol of the first (the ECG due for him), every
    // "Duplica" on; the preventive-only audiometry is not proposed.
    EXPECT_EQ(Visite(10), u"100:1"_qs);
    EXPECT_EQ(Visite(11), QString());
    EXPECT_EQ(Visite(12), u"100:1 101:2"_qs);
    EXPECT_EQ(t.Scalare(u"SELECT COUNT(*) FROM VIS_ACC_INT"_qs).toInt(), 1);
    ASSERT_FALSE(avanzamento.Chiamate().isEmpty());
    EXPECT_EQ(avanzamento.Chiamate().front().testi, QStringList{u"Inserimento Visite per Dipendenti"_qs});
    EXPECT_EQ(avanzamento.Chiamate().front().numero, 3);
    const auto &report = messaggi.Messaggi().last();
    EXPECT_TRUE(report.testo.startsWith(u"Inserimento visite terminato con errori."_qs)) << report.testo.toStdString();
    EXPECT_TRUE(report.dettagli.contains(u"BIANCHI LUCA"_qs)) << report.dettagli.toStdString();
    EXPECT_TRUE(report.dettagli.contains(u"collegamento rifiutato"_qs)) << report.dettagli.toStdString();
    EXPECT_TRUE(report.dettagli.contains(u"ROSSI ANNA"_qs));
}

TEST_F(VisiteMultiple, GridShowsTheRowsAndRefusesDuplicaWithoutAPreviousVisit)
{
    Visita(kVisitaMedica, 10, kOggi.addMonths(-13));
    TF_VisitaNuovaMultipla d(nullptr, db());
    ASSERT_TRUE(d.CaricaDaProtocollo(10, true, false));
    QTableWidget *g = d.ASG_Visite;
    ASSERT_EQ(g->rowCount(), 3);
    int ecg = -1;
    int medica = -1;
    for (int r = 0; r < g->rowCount(); ++r) {
        if (g->item(r, TF_VisitaNuovaMultipla::ColEsame)->text() == u"ECG"_qs)
            ecg = r;
        if (g->item(r, TF_VisitaNuovaMultipla::ColEsame)->text() == u"VISITA MEDICA"_qs)
            medica = r;
    }
    ASSERT_GE(ecg, 0);
    ASSERT_GE(medica, 0);
    EXPECT_EQ(g->item(medica, TF_VisitaNuovaMultipla::ColPrecedente)->text(), u"15/05/2024"_qs);
    EXPECT_EQ(g->item(medica, TF_VisitaNuovaMultipla::ColDuplica)->checkState(), Qt::Checked);
    EXPECT_TRUE(g->item(medica, TF_VisitaNuovaMultipla::ColEsame)->font().bold());
    // A checked row: its settable cells white, the others light, no strike-through.
    EXPECT_EQ(g->item(medica, TF_VisitaNuovaMultipla::ColTipo)->background().color(), QColor(Qt::white));
    EXPECT_EQ(g->item(ecg, TF_VisitaNuovaMultipla::ColTipo)->background().color(), QColor(241, 245, 250));
    EXPECT_FALSE(g->item(ecg, TF_VisitaNuovaMultipla::ColEsame)->font().strikeOut());
    // Unchecked: struck through and light; a double click on its cells does nothing.
    g->item(ecg, TF_VisitaNuovaMultipla::ColCrea)->setCheckState(Qt::Unchecked);
    EXPECT_FALSE(d.Righe()[ecg].crea);
    EXPECT_TRUE(g->item(ecg, TF_VisitaNuovaMultipla::ColEsame)->font().strikeOut());
    EXPECT_EQ(g->item(ecg, TF_VisitaNuovaMultipla::ColData)->background().color(), QColor(241, 245, 250));
    EXPECT_FALSE(CellaImpostabile(d.Righe()[ecg], TF_VisitaNuovaMultipla::ColData));
    // "Duplica" needs a previous visit of the exam.
    g->item(ecg, TF_VisitaNuovaMultipla::ColCrea)->setCheckState(Qt::Checked);
    ASSERT_EQ(g->item(ecg, TF_VisitaNuovaMultipla::ColDuplica)->checkState(), Qt::Unchecked);
    g->item(ecg, TF_VisitaNuovaMultipla::ColDuplica)->setCheckState(Qt::Checked);
    EXPECT_EQ(g->item(ecg, TF_VisitaNuovaMultipla::ColDuplica)->checkState(), Qt::Unchecked);
    EXPECT_FALSE(d.Righe()[ecg].duplica);
    EXPECT_EQ(messaggi.Testi().last(),
              u"Non è possibile duplicare la visita perchè non ne è presente una precedente dello stesso tipo."_qs);

    // A date picked by double click goes to every row on "Si".
    {
        messaggi.ImpostaRisposta(core::mbSi);
        const auto data = test::QuandoModale([](QWidget *w) {
            if (auto *campo = w->findChild<core::TML_DTEdit *>(u"MLDT_Data"_qs)) {
                campo->ImpostaData(QDate(2025, 6, 20));
                w->findChild<QToolButton *>(u"PSB_Salva"_qs)->click();
            }
        });
        d.ASG_VisiteDblClickCell(medica, TF_VisitaNuovaMultipla::ColData);
        messaggi.ImpostaRisposta(0);
    }
    for (int r = 0; r < g->rowCount(); ++r)
        EXPECT_EQ(d.Righe()[r].data, u"20/06/2025"_qs);
    EXPECT_EQ(g->item(ecg, TF_VisitaNuovaMultipla::ColData)->text(), u"20/06/2025"_qs);
    EXPECT_EQ(messaggi.Testi().last(), u"Vuoi riportare la data anche sulle altre visite?"_qs);

    // A double click on the type of an exam that is not the medical visit does nothing;
    // an incomplete row keeps the dialog open with its lines as details.
    d.ASG_VisiteDblClickCell(ecg, TF_VisitaNuovaMultipla::ColTipo);
    EXPECT_TRUE(d.Righe()[ecg].tipo.isEmpty());
    messaggi.Pulisci();
    t.Esegui(u"DELETE FROM TABELLE WHERE TABELLA = 'SCADENZE' AND CODICE = 2"_qs);
    d.I_ConfermaClick();
    ASSERT_EQ(messaggi.Messaggi().size(), 1);
    EXPECT_EQ(messaggi.Messaggi()[0].testo,
              u"Errori occorsi nel salvataggio della scheda.\r\nVedi dettagli per maggiori informazioni."_qs);
    EXPECT_EQ(messaggi.Messaggi()[0].dettagli,
              u"RIGA "_qs + QString::number(ecg + 1) + u" : Periodicità \"BIENNALE\" non trovato in archivio."_qs);
    EXPECT_EQ(d.result(), QDialog::Rejected);
}

} // namespace
