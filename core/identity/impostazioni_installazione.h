#pragma once

#include "core/base/esito.h"
#include "core/base/interruttori.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <optional>

namespace vorkan::core {

class TXMLImpostazioniType;

// The installation owner's data, kept in the settings file under the element Titolare
// (one child per field, named as the members below with a capital initial: Nome,
// Qualifica, SecondaRiga, Indirizzo, Cap, Comune, Provincia, Telefono, CodiceFiscale,
// PartitaIva, Fax, Email, ComuneStudio, ProvinciaStudio,
// IndirizzoStudio).
struct DatiTitolare {
    QString nome; // NomeTitolare
    QString qualifica;
    QString secondaRiga;
    QString indirizzo;
    QString cap;
    QString comune;
    QString provincia;
    QString telefono;
    QString codiceFiscale;
    QString partitaIva;
    QString fax;
    QString email;
    QString comuneStudio;
    QString provinciaStudio;
    QString indirizzoStudio; // the office's street
    // What the electronic invoice takes of the owner: the practice's CAP, the bank and
    // IBAN payments go to, the fiscal-regime code (RF01...) and the withholding's reason.
    QString capStudio;
    QString banca;
    QString iban;
    QString regimeFiscale;
    QString causaleRitenuta;
};

// One reading of the installation settings file, for one operation: the owner's data,
// the options (element Opzioni, one child per option holding "true" or "false") and
// the texts that the owner-name tests compare (element Confronti, one child per text,
// named by the option it serves; an option may have several). A missing or unreadable
// file reads as empty: no owner, every option unset. Copies share one reading.
class ImpostazioniInstallazione
{
public:
    ImpostazioniInstallazione();
    // The settings file as it is now. A file that has not changed since the last
    // reading (same file, size and change times) is not parsed again.
    static ImpostazioniInstallazione Leggi();
    static ImpostazioniInstallazione DaXml(const TXMLImpostazioniType &xml);

    const DatiTitolare &Titolare() const { return m_dati->titolare; }
    const QString &NomeTitolare() const { return m_dati->titolare.nome; }
    // The option as set by an administrator; nullopt when it is not set (or set to
    // anything but "true" or "false", in any letter case).
    std::optional<bool> Opzione(const QString &nome) const;
    bool OpzioneAttiva(const QString &nome) const { return Opzione(nome).value_or(false); }
    // The non-empty texts kept for the option, in file order.
    QStringList Confronti(const QString &nome) const { return m_dati->confronti.value(nome); }
    bool PiuDottori() const { return m_dati->piuDottori; }
    bool MultiAzienda() const { return m_dati->multiAzienda; }
    // The switch's test of the installation: its option when set, else its owner-name
    // test and the switches it is made of (see interruttori_installazione.h). Worked
    // out once per reading.
    bool TestInstallazione(Interruttore interruttore) const;

private:
    struct Dati {
        DatiTitolare titolare;
        QHash<QString, bool> opzioni;
        QHash<QString, QStringList> confronti;
        bool piuDottori = false;
        bool multiAzienda = false;
        std::array<bool, size_t(Interruttore::Conteggio)> test{};
    };
    std::shared_ptr<const Dati> m_dati;
};

// NomeTitolare of the settings file.
QString NomeTitolare();
// Writes the owner's name (Titolare, Nome) into the settings file when it holds none
// (empty or blank); a name already there is kept. Fails when the file is missing or
// cannot be read or saved.
Esito ImpostaNomeTitolareSeAssente(const QString &nome);

} // namespace vorkan::core
