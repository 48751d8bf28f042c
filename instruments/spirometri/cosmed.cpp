/*
 * Exchanges one visit's spirometry with the Cosmed suite through two GDT files in a configured
 * folder. The export writes the employee's patient record there. The import reads the result file,
 * turns its lines into texts indexed by the parameter table, checks identity and limits, asks for
 * the document folder, and then fills the visit's edits. That order matters: a refusal at a check
 * or at the folder question leaves the visit as it was, whereas a report that cannot be filed only
 * adds a warning to values already loaded.
 */
#include "instruments/spirometri/cosmed.h"

#include "core/base/notificatore.h"
#include "core/documents/nomiesami.h"
#include "core/files/servizifile.h"
#include "core/ui/ml_controlli.h"
#include "core/ui/ml_dtedit.h"
#include "forms/visit/f_visita.h"
#include "instruments/spirometri/gdt.h"
#include "instruments/strumenti.h"
#include "records/employee_visit/dipendente.h"
#include "records/settings/personalizzazioni.h"

#include <QFileInfo>

#include <array>
#include <optional>

namespace vorkan::instruments {

namespace {

const QString kRichiestaCosmed = u"COSMXXXX.GDT"_qs;
const QString kRisultatoCosmed = u"XXXXCOSM.GDT"_qs;

struct Parametro {
    const char16_t *prova;    // the 8410 content
    const char16_t *predetto; // the 8460 content
    const char16_t *radice;   // MLE_<radice>_M and _T; none for the parameters not shown
};

// A row's position is the index shared by the measured, lower and upper arrays. The import treats
// row 0 as the best FVC, so that row must stay first.
constexpr Parametro kParametri[] = {
    {u"FVC", u"Predetto - FVC", u"M_FVC"},
    {u"FEV1", u"Predetto - FEV1", u"M_FEV1"},
    {u"FEV1/FVC%", u"Predetto - FEV1/FVC%", u"FEV1_FVC"},
    {u"PEF", u"Predetto - PEF", u"PEF"},
    {u"FEF25-75%", u"Predetto - FEF25-75%", u"PEF_2575"},
    {u"MEF25%", u"Predetto - MEF25%", u"FEF_25"},
    {u"MEF50%", u"Predetto - MEF50%", u"FEF_50"},
    {u"MEF75%", u"Predetto - MEF75%", u"FEF_75"},
    {u"FET100%", u"Predetto - MEF100%", nullptr},
    {u"PEFr", u"Predetto - PEFr", nullptr},
};
constexpr int kNumeroParametri = int(std::size(kParametri));

// What a result file holds, its values with decimal commas.
struct RisultatoCosmed {
    QString cognome, nome, nascita, referto;
    QString referti; // the 6205 contents joined
    std::array<QString, kNumeroParametri> misurato, minimo, massimo;
};

// Finds the row whose measured or predicted label equals the content exactly; -1 makes Interpreta
// ignore the value or limits that follow an unknown label.
int Indice(const QString &contenuto, bool predetto)
{
    for (int i = 0; i < kNumeroParametri; ++i)
        if (contenuto == QStringView(predetto ? kParametri[i].predetto : kParametri[i].prova))
            return i;
    return -1;
}

// Walks the lines once with a small state: an 8410 line names the parameter whose value is the
// next line, whatever that line's field, and an 8460 line names the one whose limits follow. A
// repeated parameter keeps its last values.
RisultatoCosmed Interpreta(const QList<RigaGDT> &righe)
{
    RisultatoCosmed r;
    int misura = -1;  // the parameter whose value is the next line
    int limiti = -1;  // the parameter of the last 8460 line
    int distanza = 0; // lines since that 8460 line
    for (const RigaGDT &riga : righe) {
        ++distanza;
        if (misura >= 0) {
            r.misurato[misura] = riga.contenuto;
            misura = -1;
        }
        if (riga.campo == u"3101"_qs)
            r.cognome = riga.contenuto;
        else if (riga.campo == u"3102"_qs)
            r.nome = riga.contenuto;
        else if (riga.campo == u"3103"_qs)
            r.nascita = riga.contenuto;
        else if (riga.campo == u"6205"_qs)
            r.referti += riga.contenuto;
        else if (riga.campo == u"6305"_qs)
            r.referto = riga.contenuto;
        else if (riga.campo == u"8410"_qs)
            misura = Indice(riga.contenuto, false);
        else if (riga.campo == u"8460"_qs) {
            limiti = Indice(riga.contenuto, true);
            // Resetting the count ties the limits to their place: 8461 is taken only as the first
            // line after 8460, and 8462 only as the second, so stray limits further on are not
            // credited to this parameter.
            distanza = 0;
        } else if (riga.campo == u"8461"_qs && limiti >= 0 && distanza == 1)
            r.minimo[limiti] = riga.contenuto;
        else if (riga.campo == u"8462"_qs && limiti >= 0 && distanza == 2)
            r.massimo[limiti] = riga.contenuto;
    }
    for (int i = 0; i < kNumeroParametri; ++i)
        for (QString *v : {&r.misurato[i], &r.minimo[i], &r.massimo[i]})
            v->replace(u'.', u',');
    return r;
}

// Accepts a decimal comma or point, so "4,10" gives 4.1; empty or other text gives no value, which
// the import treats as an error.
std::optional<double> Numero(const QString &testo)
{
    bool ok = false;
    const double v = QString(testo).replace(u',', u'.').trimmed().toDouble(&ok);
    return ok && !testo.trimmed().isEmpty() ? std::optional(v) : std::nullopt;
}

QString Cartella(const records::TR_Personalizzazioni &p)
{
    // Forward slashes and a final one let file names be appended directly; an empty setting stays
    // empty so that callers can tell it is missing.
    QString c = QDir::fromNativeSeparators(p.GetPATH_COSMED());
    if (!c.isEmpty() && !c.endsWith(u'/'))
        c += u'/';
    return c;
}

} // namespace

void EsportaPTFSuite(forms::TF_Visita &f)
{
    const QString cartella = Cartella(f.Impostazioni());
    if (cartella.isEmpty()) {
        core::Informa(u"Il percorso della cartella per i file GDT non è stata trovata."_qs);
        return;
    }
    const QString file = cartella + kRichiestaCosmed;
    QString errore;
    // The patient number is the employee's code padded to six digits: 42 becomes "000042".
    if (!ScriviRecordGDT(u"6301"_qs, u"%1"_qs.arg(f.GetCodiceDipendente(), 6, 10, QLatin1Char('0')), f, file, errore)) {
        core::Informa(u"Errori occorsi nella generazione del file "_qs + file + u" : "_qs + errore);
        return;
    }
    core::Informa(u"Elaborazione terminata correttamente."_qs);
}

void ImportaPTFSuite(forms::TF_Visita &f)
{
    const records::TR_Personalizzazioni &imp = f.Impostazioni();
    const QString cartella = Cartella(imp);
    const QString file = cartella + kRisultatoCosmed;
    if (cartella.isEmpty() || !QFileInfo(file).isFile()) {
        core::Errore(u"Il file "_qs + file + u" non è presente nel computer."_qs);
        return;
    }
    const auto fallito = [&file](const QString &errore) {
        core::Errore(u"Errori occorsi nell'importazione del file "_qs + file + u" : "_qs + errore);
    };
    // The whole file is read and checked before any edit changes.
    QList<RigaGDT> righe;
    QString errore;
    if (!LeggiFileGDT(file, righe, errore)) {
        fallito(errore);
        return;
    }
    const RisultatoCosmed r = Interpreta(righe);
    const records::TR_Dipendente *dip = f.Dipendente();
    // Names must match exactly, case included, and the birth date as eight digits: 5 March 1970 is
    // "05031970".
    if (!dip || dip->GetCOGNOME() != r.cognome || dip->GetNOME() != r.nome
        || dip->GetDAT_NAS().toString(u"ddMMyyyy"_qs) != r.nascita) {
        core::Errore(
            u"Valori non caricati perchè i dati del dipendente non corrispondono con quelli presenti nel file "_qs
            + file);
        return;
    }
    std::array<QString, kNumeroParametri> predetto;
    for (int i = 0; i < kNumeroParametri; ++i) {
        if (!kParametri[i].radice)
            continue;
        // One missing limit of a shown parameter stops the whole import, while the rows without
        // edits are skipped above.
        const std::optional<double> minimo = Numero(r.minimo[i]), massimo = Numero(r.massimo[i]);
        if (!minimo || !massimo) {
            fallito(u"limiti del valore predetto di %1 mancanti o non numerici (\"%2\", \"%3\")."_qs.arg(
                QString::fromUtf16(kParametri[i].prova), r.minimo[i], r.massimo[i]));
            return;
        }
        // The predicted value is the middle of the limits: "3,20" and "4,80" give "4,00".
        predetto[i] = QString::number((*minimo + *massimo) / 2, 'f', 2).replace(u'.', u',');
    }
    // Only a report inside the exchange folder is taken; the employee's folder for it is
    // asked before any value changes.
    const bool conReferto = !r.referto.isEmpty() && imp.GetPDF_COSMED();
    // Slashes are made uniform so that the report's path can be compared with the exchange folder,
    // which is kept with forward ones.
    const QString origine = QString(r.referto).replace(u'\\', u'/');
    const bool refertoTrovato = conReferto && core::IsSottoRadice(cartella, origine) && QFileInfo(origine).isFile();
    core::EsitoPercorso documenti;
    // Without a document folder the import ends here, with the edits untouched.
    if (refertoTrovato && !(documenti = CartellaPdfDipendente(f, origine)).ok)
        return;
    for (int i = 0; i < kNumeroParametri; ++i) {
        if (!kParametri[i].radice)
            continue;
        QStringList radici{QString::fromUtf16(kParametri[i].radice)};
        if (i == 0)
            radici << u"FVC"_qs; // the best FVC is also the FVC
        for (const QString &radice : std::as_const(radici)) {
            f.Spirometria().ImpostaValore(radice + u"_M"_qs, r.misurato[i]);
            f.Spirometria().ImpostaValore(radice + u"_T"_qs, predetto[i]);
        }
    }
    // Appended, so that what the physician wrote is kept.
    if (!r.referti.isEmpty())
        f.DatiGenerali().AggiungiNote(r.referti);
    // The 6205 lines were joined without a separator, so the phrase is found even when it is split
    // across two of them. The general outcome follows only when ImpostaEsito returns true.
    if (r.referti.contains(u"SPIROMETRIA NORMALE"_qs))
        if (f.Spirometria().ImpostaEsito(u"normale"_qs))
            f.DatiGenerali().ImpostaValoreRisultati(u"normale"_qs);
    QString avvertimenti;
    if (refertoTrovato) {
        QString copia = core::GeneraNomeFileReportSpirometria(documenti.percorso, u".pdf"_qs,
                                                              f.Intestazione().DataVisita());
        QStringList errori;
        if (!ArchiviaReferto(origine, copia, documenti.percorso, imp.GetGEST_DOC_CRY(), errori))
            avvertimenti += u'\n' + TestoRefertoNonArchiviato(origine, errori);
    } else if (conReferto) {
        avvertimenti += u"\nFile PDF non trovato."_qs;
    }
    if (!avvertimenti.isEmpty())
        core::Errore(u"Elaborazione terminata con AVVERTIMENTI : "_qs + avvertimenti);
    else
        core::Informa(u"Elaborazione terminata correttamente."_qs);
}

} // namespace vorkan::instruments
