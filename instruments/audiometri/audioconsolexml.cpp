/*
 * Trades a hearing test with AudioConsole through two files in one configured folder. The request
 * is written from the visit's employee and the program is started on it; a later command reads the
 * result, checks that it names the same employee and fills the page's thresholds. Reopening turns
 * the last result back into a request. Between commands the exchange lives only in those files, so
 * they can run long apart. The chart command stands apart from the exchange and only has the
 * page's drawing saved.
 */
#include "instruments/audiometri/audioconsolexml.h"

#include "core/base/cp1252.h"
#include "core/base/notificatore.h"
#include "core/db/nomi.h"
#include "core/documents/audiogramma.h"
#include "core/files/documentoxml.h"
#include "core/identity/ricerche.h"
#include "core/ui/ml_controlli.h"
#include "forms/visit/f_visita.h"
#include "instruments/filexml.h"
#include "instruments/strumenti.h"
#include "records/employee_visit/dipendente.h"
#include "records/employee_visit/visita.h"
#include "records/settings/personalizzazioni.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

namespace vorkan::instruments {

namespace {

const QString kPatientData = u"Patient_Data.xml"_qs;
const QString kDataXml = u"Data.xml"_qs;
const QString kAudioConsoleExe = u"AudioConsole.exe"_qs;

QString CartellaAudioConsole(const QString &impostazione) { return QDir::fromNativeSeparators(impostazione); }
// An empty setting would give a path relative to the current directory, so the callers test the
// setting before they use the file.
QString NelloScambioAudioConsole(const records::TR_Personalizzazioni &p, const QString &nome)
{
    return QDir(CartellaAudioConsole(p.GetPATH_AUDIOCONSOLE_XML())).filePath(nome);
}

void AvviaAudioConsole(const records::TR_Personalizzazioni &p)
{
    (void)AvviaProgrammaStrumento(QDir(CartellaAudioConsole(p.GetPATH_AUDIOCONSOLE_APPL())).filePath(kAudioConsoleExe), {u"xml2"_qs});
}

// Renders the page's chart as it stands.
class RendererGraficoVisita final : public core::RendererAudiogramma
{
public:
    // Keeps only a reference, so the window must outlive the renderer; here both live within one
    // command.
    explicit RendererGraficoVisita(forms::TF_Visita &f)
        : m_f(f)
    { }
    QByteArray ImmagineBmp() override
    {
        return m_f.Audiometria().AudiogrammaBmp(m_f.GetDatabase());
    }

private:
    forms::TF_Visita &m_f;
};

} // namespace

// The checks come before the file is touched, so a refused command leaves an earlier request as it
// was.
void CreaAudioConsole(forms::TF_Visita &f)
{
    const records::TR_Personalizzazioni &p = f.Impostazioni();
    if (p.GetPATH_AUDIOCONSOLE_APPL().isEmpty() || p.GetPATH_AUDIOCONSOLE_XML().isEmpty()) {
        core::Informa(u"Percorsi in Personalizzazioni - Audiometri non impostati."_qs);
        return;
    }
    const records::TR_Dipendente *dip = f.Dipendente();
    // Code 0 counts as no employee, just like a null record.
    if (!dip || dip->GetCOD_DIP() == 0) {
        core::Informa(u"Dipendente non trovato in archivio."_qs);
        return;
    }
    const QString azienda = core::GetNomeAzienda(f.Visita().GetCOD_AZI(), f.GetDatabase());
    if (azienda.isEmpty()) {
        core::Informa(u"Azienda non trovata in archivio."_qs);
        return;
    }
    // The department is looked up under the employee's own company code, while the company name
    // above comes from the visit.
    const QString reparto = core::GetNomeReparto(dip->GetCOD_AZI(), dip->GetCOD_REP(), f.GetDatabase());
    if (reparto.isEmpty()) {
        core::Informa(u"Reparto non trovato in archivio."_qs);
        return;
    }
    const QByteArray richiesta = RichiestaAudioConsole(
        {dip->GetCOD_DIP(), dip->GetNOME(), dip->GetCOGNOME(), dip->GetDAT_NAS(), dip->GetSESSO(), reparto, azienda});
    // QSaveFile writes to a temporary file and puts it in place at commit, so a failed or short
    // write leaves the old request whole. The program is started only after the commit, when the
    // new request is complete.
    QSaveFile out(NelloScambioAudioConsole(p, kPatientData));
    if (!out.open(QIODevice::WriteOnly) || out.write(richiesta) != richiesta.size() || !out.commit()) {
        core::Errore(u"Impossibile scrivere la richiesta per AudioConsole \"%1\": %2"_qs.arg(out.fileName(),
                                                                                             out.errorString()));
        return;
    }
    AvviaAudioConsole(p);
}

void PrendiDatiAudioConsole(forms::TF_Visita &f)
{
    const records::TR_Personalizzazioni &p = f.Impostazioni();
    const QString file = NelloScambioAudioConsole(p, kDataXml);
    if (p.GetPATH_AUDIOCONSOLE_XML().isEmpty() || !QFileInfo::exists(file)) {
        core::Informa(u"Il file Data.xml non è stato trovato."_qs);
        return;
    }
    QString errore;
    const std::unique_ptr<TXMLDATAType> dati = CaricaDatiAudioConsole(file, errore);
    if (!dati) {
        core::Informa(u"Sono occorsi errori nella lettura del file Data.xml : \r\n"_qs + errore);
        return;
    }
    const records::TR_Dipendente *dip = f.Dipendente();
    const pugi::xml_node paziente = dati->DATA().child("PATIENT");
    // The names are compared exactly, letter case included: "ROSSI" does not match "Rossi". This
    // precedes the first change to the page, so another person's result leaves the thresholds
    // alone.
    if (!dip || TXMLDATAType::Valore(paziente, "FIRSTNAME") != dip->GetNOME()
        || TXMLDATAType::Valore(paziente, "LASTNAME") != dip->GetCOGNOME()) {
        core::Informa(u"Il nominativo presente nel file Data.xml non corrisponde con quello del dipendente corrente."_qs);
        return;
    }
    QStringList nonValidi;
    const QStringList soglie = SoglieAudioConsole(*dati, nonValidi);
    // The position is the only link between a value and its edit: 0 to 7 are the right ear by air,
    // 8 to 15 the left, then bone in the same order. The two limits keep the index inside both the
    // list and the page.
    for (int i = 0; i < soglie.size() && i < forms::PaginaAudiometria::NumeroSoglie; ++i)
        f.Audiometria().ImpostaSoglia(i, soglie.at(i));
    // An unreadable threshold is left empty, not 0 dB, which would read as normal hearing.
    if (!nonValidi.isEmpty())
        core::Informa(u"Soglie del file %1 non lette perché non sono numeri interi: %2"_qs.arg(
            file, nonValidi.join(u", "_qs)));
    core::Informa(u"Importazione effettuata con successo."_qs);
}

void RiapriAudioConsole(forms::TF_Visita &f)
{
    const records::TR_Personalizzazioni &p = f.Impostazioni();
    const QString risultato = NelloScambioAudioConsole(p, kDataXml);
    if (p.GetPATH_AUDIOCONSOLE_XML().isEmpty() || !QFileInfo::exists(risultato)) {
        core::Informa(u"Il file Data.xml non è stato trovato."_qs);
        return;
    }
    const QString richiesta = NelloScambioAudioConsole(p, kPatientData);
    // QFile::rename does not replace an existing file, so the old request has to go first. Once
    // renamed, the result is no longer found as Data.xml, and importing again needs a new one.
    QFile::remove(richiesta);
    (void)QFile::rename(risultato, richiesta);
    AvviaAudioConsole(p);
}

void SalvaGraficoAudioConsole(forms::TF_Visita &f)
{
    RendererGraficoVisita renderer(f);
    // The renderer supplies the bitmap and the called function picks the file; an empty name is
    // its sign of failure.
    const QString file = core::GeneraImmagineAudiogramma(renderer);
    if (file.isEmpty()) {
        core::Errore(u"Impossibile salvare il grafico dell'audiometria."_qs);
        return;
    }
    core::Informa(u"Grafico salvato nel file "_qs + QDir::toNativeSeparators(file));
}

} // namespace vorkan::instruments
