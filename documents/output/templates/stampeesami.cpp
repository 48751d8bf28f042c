#include "documents/output/templates/stampeesami.h"

#include "core/base/listavalori.h"
#include "core/base/notificatore.h"
#include "core/documents/nomidocumenti.h"
#include "documents/composer/segnalibrimalattiaprofessionale.h"
#include "documents/output/office/documentieditor.h"
#include "documents/output/templates/generadocword.h"
#include "documents/output/templates/immaginedrugtest.h"
#include "documents/output/templates/stampamodello.h"
#include "records/employee_visit/visita.h"
#include "records/exams/vis_arti_superiori.h"
#include "records/exams/vis_audit.h"
#include "records/exams/vis_dis_nasali.h"
#include "records/exams/vis_quelavnot.h"
#include "records/exams/vis_quemussch.h"
#include "records/exams/vis_questionario_age.h"
#include "records/exams/vis_rachide.h"
#include "records/exams/vis_test_droghe.h"
#include "records/exams/vis_titmus.h"
#include "records/exams/vis_vestibolare.h"
#include "records/exams/vis_visiotest.h"
#include "records/exams/vis_vismed_droghe.h"

#include <functional>

namespace vorkan::documents {

namespace {

// How a member departs from the common steps.
enum Deviazione : unsigned {
    Avanzamento = 1,         // the progress display while the document is made
    SenzaImpostaTutti = 2,   // only the listed bookmarks with a value are written
    SenzaFemmina = 4,        // no woman's wording
    AnteprimaARichiesta = 8, // previewed only when asked
    NomeConData = 16,        // the name always has the visit's date
    SenzaProprietario = 32,  // the preview names no owner
    MotoreSenzaVisita = 64,  // the engine gets no visit and document type 0
    TipoMotore25 = 128,      // the engine's document type is 25
    ImmagineDrugTest = 256,  // the drug-test reader's picture
};

struct MembroEsame {
    int codice;
    QString modello;
    QString nonTrovato; // empty: "Non è stato trovato il prototipo " + base name + " : "
    QString rifiuto;    // empty: OpenOffice fills its own template
    unsigned deviazioni;
};

struct DatiEsame {
    int codiceVisita = 0;
    int codiceAzienda = 0;
    int dipendente = 0;
    QDate dataVisita;
    core::Database *db = nullptr;
    bool anteprima = true;
};

template<class R> DatiEsame Dati(R &esame, int dipendente, const QDate &dataVisita, bool anteprima = true)
{
    return {esame.GetCOD_VIS(), esame.GetCOD_AZI(), dipendente, dataVisita, esame.GetDatabase(), anteprima};
}

using Fornitore = std::function<void(bool comuneEmissione, QStringList &righe)>;

const QString kNonTrovato = u"Non è stato trovato il prototipo per "_qs;

QString Rifiuto(const QString &documento) { return u"Stampa "_qs + documento + u" non possibile con Open Office."_qs; }

void StampaEsame(const MembroEsame &m, const DatiEsame &d, const Fornitore &fornitore)
{
    const auto con = [&](Deviazione x) { return (m.deviazioni & x) != 0; };
    QString modello;
    const QString nonTrovato = m.nonTrovato.isEmpty() ? u"Non è stato trovato il prototipo "_qs + m.modello + u" : "_qs
                                                      : m.nonTrovato;
    if (!TrovaPrototipo(m.modello, nonTrovato, modello))
        return;
    RichiestaSalvaDocumento richiesta;
    richiesta.tipoDocumento = m.codice;
    richiesta.documentoDipendente = true;
    richiesta.codiceAzienda = d.codiceAzienda;
    richiesta.codiceDipendente = d.dipendente;
    richiesta.codiceVisita = d.codiceVisita;
    richiesta.db = d.db;
    // A record without a visit names a document without its date.
    const bool conData = d.codiceVisita != 0 || con(NomeConData);
    richiesta.descrizione = core::GeneraNomeDocumento(m.codice, 0, {}, conData ? d.dataVisita : QDate(), {}, {}, {},
                                                      false, false);
    OpzioniSalvaDocumento o;
    if (!ChiediSalvaDocumento(richiesta, o))
        return;
    QString percorso = o.percorso;
    const QString drugTest = con(ImmagineDrugTest)
        ? GetImmagineDrugTest(d.db, d.codiceAzienda, d.dipendente, d.dataVisita)
        : QString();
    {
        const AvanzamentoDocumento avanzamento(con(Avanzamento));
        QStringList righe;
        fornitore(o.comuneEmissioneDottoreStudio, righe);
        const int office = TipoOfficeCorrente(d.db);
        if (office == 1) {
            TRichiestaDocWord r;
            r.modello = modello;
            r.cartellaDestinazione = o.cartella;
            r.fileDestinazione = o.percorso;
            r.tipoUscita = int(o.tipoFormatoDoc);
            r.codiceAzienda = d.codiceAzienda;
            r.lstszSegnalibri = core::ListaValori::DaRighe(righe);
            r.impostaTutti = !con(SenzaImpostaTutti);
            r.bFemmina = !con(SenzaFemmina) && IsDipendenteFemmina(d.db, d.dipendente);
            r.codiceVisita = con(MotoreSenzaVisita) ? 0 : d.codiceVisita;
            r.tipoDocumento = con(MotoreSenzaVisita) ? 0 : con(TipoMotore25) ? 25 : m.codice;
            r.szFileDrugtest = drugTest;
            GeneraDocWord_SostituisciSegnalibri(r, d.db);
            percorso = r.fileDestinazione;
        } else if (office == 2) {
            if (!m.rifiuto.isEmpty())
                core::Informa(m.rifiuto);
            else
                (void)GeneraDocOpenOffice_SostituisciSegnalibri(modello, o.cartella, o.percorso, righe);
        }
    }
    if (!con(AnteprimaARichiesta) || d.anteprima) {
        if (con(SenzaProprietario))
            AnteprimaModello(percorso, o.tipoFormatoDoc, kNessunProprietario, 0);
        else
            AnteprimaModello(percorso, o.tipoFormatoDoc, core::TipologiaUltimoFile::Visita, d.codiceVisita);
    }
}

// The record's print, or the missing record's message.
template<class R, class F>
void StampaRecord(R *esame, const MembroEsame &m, int dipendente, const QDate &dataVisita, F fornitore,
                  bool anteprima = true)
{
    if (!esame) {
        core::Errore(kVisitaNonTrovata);
        return;
    }
    StampaEsame(m, Dati(*esame, dipendente, dataVisita, anteprima), fornitore);
}

} // namespace

void StampaTitmus(records::TR_Vis_Titmus *esame, int dipendente, const QDate &dataVisita, const QString &noteVisita)
{
    const MembroEsame m{19, u"titmus"_qs, kNonTrovato + u"il Titmus : "_qs, Rifiuto(u"titmus"_qs),
                        Avanzamento | SenzaImpostaTutti};
    StampaRecord(esame, m, dipendente, dataVisita,
                 [&](bool comune, QStringList &righe) { esame->ValoriStampa(comune, righe, noteVisita); });
}

void StampaVisiotest(records::TR_Vis_Visiotest *esame, int dipendente, const QDate &dataVisita)
{
    const MembroEsame m{55, u"visiotest"_qs, kNonTrovato + u"il Visiotest : "_qs, Rifiuto(u"visiotest"_qs),
                        Avanzamento | SenzaImpostaTutti};
    StampaRecord(esame, m, dipendente, dataVisita,
                 [&](bool comune, QStringList &righe) { esame->ValoriStampa(comune, righe, false); });
}

void StampaRachide(records::TR_Vis_Rachide *esame, int dipendente, const QDate &dataVisita, int codice)
{
    const MembroEsame m{codice, codice == 95 ? u"rachide ridotto"_qs : u"rachide"_qs, kNonTrovato + u"il Rachide : "_qs,
                        Rifiuto(u"rachide"_qs), Avanzamento};
    StampaRecord(esame, m, dipendente, dataVisita,
                 [&](bool comune, QStringList &righe) { esame->ValoriStampa(comune, righe, false); });
}

void StampaQuestionarioDisturbiNasali(records::TR_Vis_Dis_Nasali *esame, int dipendente, const QDate &dataVisita,
                                      int codice)
{
    const MembroEsame m{codice,
                        u"questionario_disturbi_nasali"_qs,
                        {},
                        Rifiuto(u"questionario disturbi nasali"_qs),
                        SenzaImpostaTutti | SenzaProprietario};
    StampaRecord(esame, m, dipendente, dataVisita,
                 [&](bool comune, QStringList &righe) { esame->ValoriStampa(comune, righe, false); });
}

void StampaAudit(records::TR_Vis_Audit *esame, int dipendente, const QDate &dataVisita, int codice)
{
    const MembroEsame m{
        codice, codice == 30 ? u"audit_c"_qs : u"audit"_qs, {}, Rifiuto(u"audit"_qs), Avanzamento | SenzaImpostaTutti};
    StampaRecord(esame, m, dipendente, dataVisita,
                 [&](bool comune, QStringList &righe) { esame->ValoriStampa({}, comune, righe); });
}

void StampaTestDroghe(records::TR_Vis_Test_Droghe *esame, int dipendente, const QDate &dataVisita)
{
    const MembroEsame m{20,
                        u"test_droghe_primo_livello"_qs,
                        kNonTrovato + u"il Test Droghe : "_qs,
                        {},
                        Avanzamento | SenzaImpostaTutti | ImmagineDrugTest};
    StampaRecord(esame, m, dipendente, dataVisita,
                 [&](bool comune, QStringList &righe) { esame->ValoriStampa(comune, righe, false); });
}

void StampaVisitaSostanzeStupefacenti(records::TR_Vis_VisMed_Droghe *esame, int dipendente, const QDate &dataVisita)
{
    const MembroEsame m{35, u"vis_med_iden_sost_stup"_qs, kNonTrovato + u"Visita spec. sostanze stupefacenti : "_qs,
                        Rifiuto(u"Visita spec. sostanze stupefacenti"_qs), SenzaImpostaTutti | SenzaProprietario};
    StampaRecord(esame, m, dipendente, dataVisita,
                 [&](bool comune, QStringList &righe) { esame->ValoriStampa(comune, righe); });
}

void StampaVerbalePrelievoConsenso(records::TR_Vis_Test_Droghe *esame, int dipendente, bool anteprima,
                                   const QDate &dataVisita)
{
    const MembroEsame m{69, u"verbale prelievo consenso informato"_qs,
                        kNonTrovato + u"il verbale prelievo e consenso informato : "_qs,
                        Rifiuto(u"vebale prelievo e consenso informato"_qs),
                        NomeConData | SenzaFemmina | TipoMotore25 | AnteprimaARichiesta};
    StampaRecord(
        esame, m, dipendente, dataVisita,
        [&](bool comune, QStringList &righe) { esame->ValoriStampaVerbale(comune, righe, false); }, anteprima);
}

void StampaQuestionarioArtiSuperiori(records::TR_Vis_Arti_Superiori *esame, int dipendente, bool anteprima,
                                     const QDate &dataVisita)
{
    const MembroEsame m{70, u"questionario arti superiori"_qs, kNonTrovato + u"il questionario arti superiori : "_qs,
                        Rifiuto(u"questionario arti superiori"_qs), NomeConData | SenzaFemmina | AnteprimaARichiesta};
    StampaRecord(
        esame, m, dipendente, dataVisita, [&](bool comune, QStringList &righe) { esame->ValoriStampa(comune, righe); },
        anteprima);
}

void StampaQuestionarioAge(records::TR_Vis_Questionario_AGE *esame, int dipendente, const QDate &dataVisita)
{
    const MembroEsame m{81, u"visita_questionario_addetti_gestione_emergenze"_qs,
                        kNonTrovato + u"il Questionario Age : "_qs,
                        Rifiuto(u"questionario addetti gestione emergenze"_qs), 0};
    StampaRecord(esame, m, dipendente, dataVisita,
                 [&](bool comune, QStringList &righe) { esame->ValoriStampa(comune, righe); });
}

void StampaVestibolare(records::TR_Vis_Vestibolare *esame, int dipendente, const QDate &dataVisita)
{
    const MembroEsame m{83, u"vestibolare"_qs, kNonTrovato + u"l'esame Vestibolare : "_qs, Rifiuto(u"Vestibolare"_qs),
                        0};
    StampaRecord(esame, m, dipendente, dataVisita,
                 [&](bool comune, QStringList &righe) { esame->ValoriStampa(comune, righe, false); });
}

void StampaQuestionarioLavoroNotturno(records::TR_Vis_QueLavNot *esame, int dipendente, const QDate &dataVisita)
{
    const MembroEsame m{86, u"questionario lavoro notturno"_qs,
                        kNonTrovato + u"l'esame Questionario Lavoro Notturno : "_qs,
                        Rifiuto(u"Questionario Lavoro Notturno"_qs), 0};
    StampaRecord(esame, m, dipendente, dataVisita,
                 [&](bool comune, QStringList &righe) { (void)esame->ValoriStampa(comune, righe, false); });
}

void StampaQuestionarioMuscoloScheletrico(records::TR_Vis_QueMusSch *esame, int dipendente, const QDate &dataVisita)
{
    const MembroEsame m{87, u"questionario apparato muscolo scheletrico"_qs,
                        kNonTrovato + u"l'esame Questionario Apparato Muscolo Scheletrico : "_qs,
                        Rifiuto(u"Questionario Apparato Muscolo Scheletrico"_qs), 0};
    StampaRecord(esame, m, dipendente, dataVisita,
                 [&](bool comune, QStringList &righe) { (void)esame->ValoriStampa(comune, righe, false); });
}

void StampaCertificatoMalattiaProfessionale(records::TR_Visita *visita, int dipendente, const QDate &dataVisita)
{
    const MembroEsame m{
        28, u"certificato_malattia_professionale"_qs, kNonTrovato + u"Certificato Malattia Professionale : "_qs,
        Rifiuto(u"cert. malattia professionale"_qs), Avanzamento | SenzaImpostaTutti | MotoreSenzaVisita};
    StampaRecord(visita, m, dipendente, dataVisita, [&](bool, QStringList &righe) {
        core::ListaValori lista;
        PopolaSegnalibriCertificatoMalattiaProfessionale(*visita, lista);
        righe.append(lista.Righe());
    });
}

void StampaDenunciaMalattiaProfessionale(records::TR_Visita *visita, int dipendente, const QDate &dataVisita,
                                         const QString &malattia)
{
    const MembroEsame m{
        33, u"denuncia_malattia_professionale"_qs, kNonTrovato + u"Denuncia Malattia Professionale : "_qs,
        Rifiuto(u"denuncia malattia professionale"_qs), Avanzamento | SenzaImpostaTutti | MotoreSenzaVisita};
    StampaRecord(visita, m, dipendente, dataVisita, [&](bool, QStringList &righe) {
        core::ListaValori lista;
        PopolaSegnalibriDenunciaMalattiaProfessionale(*visita, malattia, lista);
        righe.append(lista.Righe());
    });
}

} // namespace vorkan::documents
