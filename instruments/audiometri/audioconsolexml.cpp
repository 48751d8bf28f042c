#include "instruments/audiometri/audioconsolexml.h"

#include "core/base/cp1252.h"
#include "core/base/notificatore.h"
#include "core/db/nomi.h"
#include "core/documents/audiogramma.h"
#include "core/files/documentoxml.h"
#include "core/identity/ricerche.h"
#include "core/ui/ml_controlli.h"
#include "forms/visit/f_visita.h"
#include "forms/visit/grafico_audiometria.h"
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

// The series of the page's edits, in their order, and the frequencies read.
constexpr const char *kSerieData[] = {"AIR_R", "AIR_L", "BONE_R", "BONE_L"};
constexpr int kFrequenzeData[] = {250, 500, 1000, 2000, 3000, 4000, 6000, 8000};

QString CartellaAudioConsole(const QString &impostazione) { return QDir::fromNativeSeparators(impostazione); }
QString NelloScambioAudioConsole(const records::TR_Personalizzazioni &p, const QString &nome)
{
    return QDir(CartellaAudioConsole(p.GetPATH_AUDIOCONSOLE_XML())).filePath(nome);
}

void AvviaAudioConsole(const records::TR_Personalizzazioni &p)
{
    (void)AvviaProgrammaStrumento(QDir(CartellaAudioConsole(p.GetPATH_AUDIOCONSOLE_APPL())).filePath(kAudioConsoleExe), {u"xml2"_qs});
}

// A whole number as AudioConsole writes it: optional sign and digits only.
bool IsSogliaIntera(const QString &testo)
{
    static const QRegularExpression intero(u"^[+-]?[0-9]+$"_qs);
    return intero.match(testo).hasMatch();
}

// Renders the page's chart as it stands.
class RendererGraficoVisita final : public core::RendererAudiogramma
{
public:
    explicit RendererGraficoVisita(forms::TF_Visita &f)
        : m_f(f)
    { }
    QByteArray ImmagineBmp() override
    {
        m_f.AggiornaGrafico();
        return m_f.ui.FR_Grafico_Audiometria->Grafico().ImmagineBmp(m_f.GetDatabase());
    }

private:
    forms::TF_Visita &m_f;
};

} // namespace

pugi::xml_node TXMLDATAType::Figlio(pugi::xml_node padre, const char *nome)
{
    pugi::xml_node n = padre.child(nome);
    return n ? n : padre.append_child(nome);
}

QString TXMLDATAType::Valore(const pugi::xml_node &padre, const char *nome)
{
    return core::TestoNodoXml(padre.child(nome));
}

void TXMLDATAType::Imposta(pugi::xml_node padre, const char *nome, const QString &valore)
{
    pugi::xml_node n = Figlio(padre, nome);
    if (valore.isEmpty())
        n.remove_children();
    else
        n.text().set(valore.toUtf8().constData());
}

QString TXMLDATAType::Testo() const
{
    return QString::fromUtf8(core::SerializzaXml(DATA(), "", pugi::format_raw));
}

std::unique_ptr<TXMLDATAType> NuoviDatiAudioConsole()
{
    auto dati = std::make_unique<TXMLDATAType>();
    dati->m_doc.append_child("DATA");
    return dati;
}

std::unique_ptr<TXMLDATAType> CaricaDatiAudioConsole(const QString &file, QString &errore)
{
    auto dati = std::make_unique<TXMLDATAType>();
    if (!LeggiFileXml(file, dati->m_doc, errore))
        return nullptr;
    if (std::string_view(dati->DATA().name()) != "DATA") {
        errore = u"Il file \"%1\" non è un file di AudioConsole: manca l'elemento DATA."_qs.arg(file);
        return nullptr;
    }
    return dati;
}

QByteArray RichiestaAudioConsole(const PazienteAudioConsole &p)
{
    const std::unique_ptr<TXMLDATAType> dati = NuoviDatiAudioConsole();
    TXMLDATAType::Imposta(dati->DATA(), "ACTION", u"CREATE"_qs);
    TXMLDATAType::Imposta(dati->DATA(), "TEST", u"AUDIOGRAM"_qs);
    const pugi::xml_node paziente = dati->PATIENT();
    TXMLDATAType::Imposta(paziente, "ID", u"VRKN"_qs + QString::number(p.codice));
    TXMLDATAType::Imposta(paziente, "FIRSTNAME", p.nome);
    TXMLDATAType::Imposta(paziente, "LASTNAME", p.cognome);
    TXMLDATAType::Imposta(paziente, "DATE_OF_BIRTH", p.nascita.isValid() ? p.nascita.toString(u"yyyyMMdd"_qs) : QString());
    TXMLDATAType::Imposta(paziente, "SEX", p.sesso == 1 ? u"M"_qs : p.sesso == 2 ? u"F"_qs : QString());
    TXMLDATAType::Imposta(paziente, "DEPARTMENT", p.reparto);
    TXMLDATAType::Imposta(paziente, "FIRM_SCHOOL", p.azienda);
    return core::CodificaCp1252(dati->Testo()) + "\r\n";
}

QStringList SoglieAudioConsole(const TXMLDATAType &dati, QStringList &nonValidi)
{
    nonValidi.clear();
    QStringList soglie;
    const pugi::xml_node audiogramma = dati.DATA().child("AUDIOGRAM");
    for (const char *serie : kSerieData)
        for (const int hz : kFrequenzeData) {
            const QByteArray nome = QByteArray(serie) + QByteArray::number(hz);
            const QString testo = TXMLDATAType::Valore(audiogramma, nome.constData()).trimmed();
            if (IsSogliaIntera(testo)) {
                soglie.append(QString::number(testo.toInt()));
            } else {
                soglie.append(QString());
                nonValidi.append(QString::fromLatin1(nome));
            }
        }
    return soglie;
}

void CreaAudioConsole(forms::TF_Visita &f)
{
    const records::TR_Personalizzazioni &p = f.Impostazioni();
    if (p.GetPATH_AUDIOCONSOLE_APPL().isEmpty() || p.GetPATH_AUDIOCONSOLE_XML().isEmpty()) {
        core::Informa(u"Percorsi in Personalizzazioni - Audiometri non impostati."_qs);
        return;
    }
    const records::TR_Dipendente *dip = f.Dipendente();
    if (!dip || dip->GetCOD_DIP() == 0) {
        core::Informa(u"Dipendente non trovato in archivio."_qs);
        return;
    }
    const QString azienda = core::GetNomeAzienda(f.Visita().GetCOD_AZI(), f.GetDatabase());
    if (azienda.isEmpty()) {
        core::Informa(u"Azienda non trovata in archivio."_qs);
        return;
    }
    const QString reparto = core::GetNomeReparto(dip->GetCOD_AZI(), dip->GetCOD_REP(), f.GetDatabase());
    if (reparto.isEmpty()) {
        core::Informa(u"Reparto non trovato in archivio."_qs);
        return;
    }
    const QByteArray richiesta = RichiestaAudioConsole(
        {dip->GetCOD_DIP(), dip->GetNOME(), dip->GetCOGNOME(), dip->GetDAT_NAS(), dip->GetSESSO(), reparto, azienda});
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
    if (!dip || TXMLDATAType::Valore(paziente, "FIRSTNAME") != dip->GetNOME()
        || TXMLDATAType::Valore(paziente, "LASTNAME") != dip->GetCOGNOME()) {
        core::Informa(u"Il nominativo presente nel file Data.xml non corrisponde con quello del dipendente corrente."_qs);
        return;
    }
    QStringList nonValidi;
    const QStringList soglie = SoglieAudioConsole(*dati, nonValidi);
    for (int i = 0; i < soglie.size() && i < f.ui.MLE_SoglieAudio.size(); ++i)
        f.ui.MLE_SoglieAudio.at(i)->setText(soglie.at(i));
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
    QFile::remove(richiesta);
    (void)QFile::rename(risultato, richiesta);
    AvviaAudioConsole(p);
}

void SalvaGraficoAudioConsole(forms::TF_Visita &f)
{
    RendererGraficoVisita renderer(f);
    const QString file = core::GeneraImmagineAudiogramma(renderer);
    if (file.isEmpty()) {
        core::Errore(u"Impossibile salvare il grafico dell'audiometria."_qs);
        return;
    }
    core::Informa(u"Grafico salvato nel file "_qs + QDir::toNativeSeparators(file));
}

} // namespace vorkan::instruments
