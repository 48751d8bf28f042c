/*
 * Writes the spirometry report from top to bottom: letter opening, personal data, a fixed-width
 * table, outcome, notes, optional curve and letter closing. ApriLettera fills a CorniceLettera
 * whose styles, company and employee feed the lines that follow, and ChiudiLettera takes the same
 * object at the end, so the two calls must stay paired. The table is driven by kRigheSpirometria,
 * whose member pointers pick the measured and predicted getters of each row. Its columns are
 * aligned by counting characters, so strings, cell widths and separator must change together.
 */
#include "documents/composer/rich/spirometria.h"

#include "core/base/conversioni_sicure.h"
#include "core/base/notificatore.h"
#include "core/codes/tipitabella.h"
#include "core/documents/nomiesami.h"
#include "core/documents/percorsidocumenti.h"
#include "documents/composer/contestocomposizione.h"
#include "documents/composer/formatinumeri.h"
#include "documents/composer/recordvisita.h"
#include "documents/composer/rich/righeverdana.h"
#include "documents/composer/segnalibrispirometria.h"
#include "documents/composer/testibase.h"
#include "records/company/azienda.h"
#include "records/company/campi.h"
#include "records/company/dipstorico.h"
#include "records/employee_visit/dipendente.h"
#include "records/employee_visit/vis_anam_per.h"
#include "records/employee_visit/visita.h"
#include "records/exams/vis_spiro.h"
#include "records/settings/personalizzazioni.h"

#include <QFileInfo>
#include <QImageReader>
#include <QTextDocument>

namespace vorkan::documents {

namespace {

using Spiro = records::TR_Vis_Spiro;
using Testo = QString (Spiro::*)() const;

// Each unit cell is 9 characters wide, blanks included, to fit the 9 dashes of the unit column in
// the separator.
const QString kLitri = u"   L     "_qs;
const QString kFlusso = u"  L/m\"   "_qs;
const QString kSeparatoreSpirometria = u"              +--------------+---------+--------+--------+--------+"_qs;

// A row of the table: its label (the flow rows after the FEF/MEF label), unit cell and values.
struct RigaSpirometria {
    const char16_t *etichetta;
    bool suffisso; // the label is "FEF" or "MEF" followed by this text
    // A reference, so a row must name a string that lives as long as the table, such as the
    // namespace-scope constants; a temporary would not do.
    const QString &unita;
    Testo misurato;
    Testo teorico;
};

const QString kPercento = u"   %     "_qs;

// The order here is the printed order. Only the last three rows take the FEF/MEF prefix: " 25%"
// becomes "FEF 25%" or "MEF 25%", while "FEF 25%-75%" is a complete label and stays as it is.
const RigaSpirometria kRigheSpirometria[] = {
    {u"Miglior FVC", false, kLitri, &Spiro::GetM_FVC_M, &Spiro::GetM_FVC_T},
    {u"Miglior FEV1", false, kLitri, &Spiro::GetM_FEV1_M, &Spiro::GetM_FEV1_T},
    {u"FVC", false, kLitri, &Spiro::GetFVC_M, &Spiro::GetFVC_T},
    {u"FEV1/FVC%", false, kPercento, &Spiro::GetFEV1_FVC_M, &Spiro::GetFEV1_FVC_T},
    {u"PEF", false, kFlusso, &Spiro::GetPEF_M, &Spiro::GetPEF_T},
    {u"FEF 25%-75%", false, kFlusso, &Spiro::GetPEF_2575_M, &Spiro::GetPEF_2575_T},
    {u" 25%", true, kFlusso, &Spiro::GetFEF_25_M, &Spiro::GetFEF_25_T},
    {u" 50%", true, kFlusso, &Spiro::GetFEF_50_M, &Spiro::GetFEF_50_T},
    {u" 75%", true, kFlusso, &Spiro::GetFEF_75_M, &Spiro::GetFEF_75_T},
};

// The 41 characters before a row's values.
QString PrefissoRigaSpirometria(const QString &etichetta, const QString &unita)
{
    // 14 blanks + 2 + 12 for the label + 2 + 9 for the unit + 2 = 41. leftJustified pads but does
    // not cut, so a label longer than 12 characters would push the rest of the row to the right;
    // "Miglior FEV1" fills the 12 exactly.
    return Spazi(14) + u"| "_qs + etichetta.leftJustified(12) + u" |"_qs + unita + u"| "_qs;
}

QString CellaSpirometria(const QString &valore) { return FormattaCampo(u"%6s"_qs, valore); }

// The curve picture the spirometer's program saved in the employee's folder; empty when
// there is none. A folder that cannot be made is told once.
QImage CurvaSpirometria(ContestoComposizione &c, records::TR_Visita &visita, QString &nome)
{
    const core::EsitoPercorso cartella = core::GeneraPercorsoDocumenti(false, true, visita.GetCOD_AZI(),
                                                                       visita.GetCOD_DIP(), c.Db());
    // Without a folder the result is a null image, whether or not there is an error text to show,
    // and the caller simply leaves the picture out.
    if (!cartella.ok) {
        if (!cartella.errore.isEmpty())
            core::MostraMessaggio(cartella.errore, {core::mbOk}, core::TipoMessaggio::Errore);
        return {};
    }
    const QString file = core::GeneraNomeFileSpirometria(cartella.percorso, visita.GetDAT_VIS());
    if (!QFileInfo(file).isFile())
        return {};
    // nome is set only once the file is known to exist. A file that cannot be decoded still gives
    // a null image, so the caller must test the image and not the name.
    nome = QFileInfo(file).fileName();
    return QImageReader(file).read();
}

} // namespace

core::Esito ScriviSpirometria(Editor &e, records::TR_Visita &visita, int tipoDocumento, const OpzioniSpirometria &o)
{
    CorniceLettera c;
    if (core::Esito esito = ApriLettera(e, visita, tipoDocumento, o, c); !esito)
        return esito;
    const StiliCarattere &s = c.stili;
    records::TR_Dipendente &d = *c.dipendente;
    // Address and town come from the history row valid on the visit's day, so a reprint of an old
    // report does not pick up a later address.
    records::TR_Dip_Storico *storico = d.GetStoricoAllaData(visita.GetDAT_VIS());
    // With aCapo false the next text continues on the same line. The label and value calls below
    // therefore build one line until a value passes true, and the tabs between them make the
    // columns.
    const auto georgia = [&](const QString &t, Stile stile, bool aCapo, int interlinea = 10) {
        ScriviRiga(e, t, stile, u"Georgia"_qs, Qt::black, aCapo, J, 12, interlinea);
    };
    const auto etichetta = [&](const QString &t) { georgia(t, s.StileNormale, false); };
    const auto valore = [&](const QString &t, bool aCapo = false) { georgia(t, s.StileGrassetto, aCapo); };
    const auto vuota = [&] { RigaVerdana(e, {}, s.StileNormale, true, 10); };

    // The latest medical visit up to the spirometry's day, never a later one.
    const std::unique_ptr<records::TR_Visita> medica = d.GetUltimaVisita(u"VISITA MEDICA"_qs, visita.GetDAT_VIS());
    // anamnesi is a raw pointer obtained from medica, so medica has to stay in scope until the
    // height, weight and smoking values are written.
    records::TR_Vis_Anam_Per *anamnesi = medica->GetAnamPer();

    etichetta(u"Dipendente:\t"_qs);
    valore(d.GetNOM_DIP());
    valore(u"\t"_qs);
    etichetta(u"Data nascita:\t"_qs);
    valore(DataDocumento(d.GetDAT_NAS()), true);
    etichetta(u"Indirizzo:\t"_qs);
    valore(storico->GetIND_DIP());
    valore(u"\t"_qs);
    etichetta(u"Città:\t"_qs);
    valore(storico->GetCOM_DIP(), true);
    etichetta(u"Ditta:\t\t"_qs);
    valore(c.azienda->GetNOM_AZI(), true);
    etichetta(u"Mansione:\t"_qs);
    valore(DescrizioneVoce(visita.GetMansione()), true);
    etichetta(u"Sesso:\t\t"_qs);
    valore(DescrizioneVoce(d.GetSesso()));
    valore(u"\t\t\t"_qs);
    etichetta(u"Razza:\t"_qs);
    valore(DescrizioneVoce(d.GetRazza()), true);
    etichetta(u"Altezza:\t"_qs);
    // A visit without anamnesis prints a height of 0, and further down an empty smoking class,
    // instead of stopping the report.
    valore(QString::number(anamnesi ? anamnesi->GetSTATURA() : 0));
    etichetta(u" cm\t"_qs);
    etichetta(u"Peso:\t"_qs);
    valore(QString::number(medica->GetPESO()));
    etichetta(u" Kg\t"_qs);
    etichetta(u"Fumatore:\t"_qs);
    valore(anamnesi ? DescrizioneVoce(anamnesi->GetFumatore()) : QString(), true);
    etichetta(u"Data visita:\t"_qs);
    valore(DataDocumento(visita.GetDAT_VIS()), true);
    vuota();

    // The row is read once: the accessor reads it again on every call.
    Spiro *letta = visita.GetSpiro();
    // Stands in when the visit has no spirometry row, so that the table and the outcome below can
    // use one reference without testing for null each time.
    Spiro nessuna(core::tstrUpdate, records::DatabaseDi(visita));
    Spiro &spiro = letta ? *letta : nessuna;
    const records::TR_Personalizzazioni *p = e.Contesto().PersonalizzazioniAttuali();
    // Without personalisation settings the prefix is FEF; MEF needs both the settings and their
    // GEST_COSMED flag.
    const QString flusso = p && p->GetGEST_COSMED() ? u"MEF"_qs : u"FEF"_qs;
    const auto courier = [&](const QString &t) {
        ScriviRiga(e, t, s.StileNormale, u"Courier New"_qs, Qt::black, true, J, 10);
    };
    courier(kSeparatoreSpirometria);
    courier(u"              | Parametro    | Un.mis. | Misur. | Teor.  |  %T.   |"_qs);
    courier(kSeparatoreSpirometria);
    for (const RigaSpirometria &r : kRigheSpirometria) {
        const QString nome = r.suffisso ? flusso + QString::fromUtf16(r.etichetta) : QString::fromUtf16(r.etichetta);
        const QString misurato = (spiro.*r.misurato)();
        const QString teorico = (spiro.*r.teorico)();
        // After the 41-character prefix come three 6-character cells with " | " between them and "
        // |" at the end: 41 + 6 + 3 + 6 + 3 + 6 + 2 = 67, the length of the separator. The
        // percentage is worked out from the same two texts that are printed.
        courier(PrefissoRigaSpirometria(nome, r.unita) + CellaSpirometria(misurato) + u" | "_qs
                + CellaSpirometria(teorico) + u" | "_qs + CellaSpirometria(core::TestoPercentuale(misurato, teorico))
                + u" |"_qs);
        courier(kSeparatoreSpirometria);
    }
    vuota();

    georgia(Spazi(28) + u"Esito: "_qs, s.StileNormale, false, 0);
    georgia(DescrizioneVoce(spiro.GetEsitoSpirometria()), s.StileGrassetto, true, 0);
    vuota();
    // Empty notes drop the label and its blank line too, so no gap is left before the picture.
    if (const QString note = visita.GetNOTE(); !note.isEmpty()) {
        georgia(Spazi(29) + u"Note: "_qs, s.StileNormale, false, 0);
        georgia(note, s.StileGrassetto, true, 0);
        vuota();
    }
    if (o.stampaImmagine) {
        QString nome;
        // A missing folder, a missing file and an unreadable picture all end here as a null image;
        // none of them makes the report fail.
        if (const QImage curva = CurvaSpirometria(e.Contesto(), visita, nome); !curva.isNull()) {
            e.InserisciImmagine(curva, nome);
            ScriviRiga(e, {}, s.StileNormale, u"Verdana"_qs, Qt::black, true, C, 10);
        }
    }
    vuota();
    vuota();
    return ChiudiLettera(e, visita, c, false, o);
}

core::Esito ScriviSpirometria(QTextDocument &documento, records::TR_Visita &visita, int tipoDocumento,
                              const OpzioniSpirometria &opzioni, ContestoComposizione &contesto)
{
    return ComponiDocumento(documento, contesto,
                            [&](Editor &editor) { return ScriviSpirometria(editor, visita, tipoDocumento, opzioni); });
}

} // namespace vorkan::documents
