#pragma once

#include "core/identity/ricerche.h"

#include <QString>

#include <memory>

namespace vorkan::core {
class ListaValori;
}
namespace vorkan::records {
class TR_Azienda;
class TR_Dip_Storico;
class TR_Dipendente;
class TR_Visita;
} // namespace vorkan::records

namespace vorkan::documents {

class ContestoComposizione;

// What the bookmark lists of a visit's notices, judgements, questionnaires and
// spirometry report share: the visit's employee, company and (when asked) department,
// each loaded by its code and checked (a missing one reads empty; a missing employee or
// company is also noted in the open core::ControlloLetture scopes, so that the document
// is not written), the owner's header,
// the signing doctor, the place and the date of issue, and the value rules built on them.
// The records are this object's; the visit must outlive it.
class CorniceSegnalibri
{
public:
    // comuneDottore: the place of issue is the owner's town, not the workplace's.
    // stampaVeloce: the print date follows the run's SceltaDataStampa.
    CorniceSegnalibri(ContestoComposizione &contesto, records::TR_Visita &visita, bool comuneDottore,
                      bool stampaVeloce = false, bool conReparto = true);
    ~CorniceSegnalibri();
    CorniceSegnalibri(const CorniceSegnalibri &) = delete;
    CorniceSegnalibri &operator=(const CorniceSegnalibri &) = delete;

    ContestoComposizione &Contesto() const { return m_contesto; }
    records::TR_Visita &Visita() const { return m_visita; }
    // An empty employee when the visit's cannot be loaded.
    records::TR_Dipendente &Dipendente() const;
    // nullptr when the company cannot be loaded.
    records::TR_Azienda *Azienda() const { return m_azienda.get(); }

    // The header texts (doctor name, qualification, second line) and their three lines
    // joined by CR LF.
    const core::DatiIntestatario &Titolare() const { return m_titolare; }
    QString Intestazione() const;
    // The visit's FIRMA, trimmed, and with its title ("Dr.ssa " / "Dr. ").
    QString Firma() const { return m_firma; }
    const QString &FirmaTitolata() const { return m_firmaTitolata; }
    const QString &LuogoEmissione() const { return m_luogo; }
    // The print date: today, or with stampaVeloce the run's choice (none: empty).
    const QString &DataStampa() const { return m_dataStampa; }
    static QString DataOdierna();
    QString DataVisita() const;

    // Company values, empty without a company.
    QString NomeAzienda() const;
    QString IndirizzoLegale() const;
    QString CapLegale() const;
    QString ComuneLegale() const;
    QString ProvinciaLegale() const;
    QString SedeLegale() const;
    // DES_REP of the employee's department; empty without one.
    QString Reparto() const { return m_reparto; }

    // Employee values.
    QString CognomeNome() const;
    QString Sesso() const;
    QString DataNascita() const;
    QString ComuneProvinciaNascita() const;
    QString DataAssunzione() const;
    // NOM_DIP, the participle, " a ", the birth town, " (" province ") ", " il " and the
    // birth date; by the employee's sex "nata" or "nato".
    QString DatiNascita(const QString &nato) const;
    QString DatiNascitaPerSesso() const;
    // The contract of the history row at the visit date, "..." when empty.
    QString Contratto();
    QString MansioniVisita() const;
    // ULT_DES_MAN valid today followed by ULT_DES_MAN_2 valid at the visit date, trimmed.
    QString UlterioreDescrizioneMansione();
    // The history rows valid at the visit date and today, loaded at first need.
    records::TR_Dip_Storico &StoricoVisita();
    records::TR_Dip_Storico &StoricoOggi();

    // Appends nomeDottore, specializzazione and secondaRiga: the header's three texts.
    void AggiungiTitolare(core::ListaValori &segnalibri) const;
    // Appends nomeAzienda, nomeAzienda2, the registered office's street, CAP, town and
    // province as stored, and nomeReparto.
    void AggiungiAziendaReparto(core::ListaValori &segnalibri) const;
    // Appends sessoDipendente, the birth date and town, the hiring date, the contract, the
    // job roles and their further description, dataStampa, comuneStampa and firmaDottore.
    void AggiungiNascitaELavoro(core::ListaValori &segnalibri);
    // Appends what the reports of an exam of the visit open with: the header, the company,
    // department and job roles, the employee's name, sex and birth, dataStampa, the visit
    // date twice, comuneStampa, and the signing doctor as firmaDottore and nomeDottore2.
    void AggiungiDipendenteEsame(core::ListaValori &segnalibri) const;
    // Appends the logo file's key when the file exists, and the signature file's key.
    void AggiungiLogo(core::ListaValori &segnalibri) const;
    void AggiungiFirma(core::ListaValori &segnalibri, const QString &chiave) const;

private:
    ContestoComposizione &m_contesto;
    records::TR_Visita &m_visita;
    std::unique_ptr<records::TR_Dipendente> m_dipendente;
    std::unique_ptr<records::TR_Dipendente> m_vuoto;
    std::unique_ptr<records::TR_Azienda> m_azienda;
    QString m_reparto;
    core::DatiIntestatario m_titolare;
    QString m_firma;
    QString m_firmaTitolata;
    QString m_luogo;
    QString m_dataStampa;
    std::unique_ptr<records::TR_Dip_Storico> m_storicoVisita;
    std::unique_ptr<records::TR_Dip_Storico> m_storicoOggi;
};

} // namespace vorkan::documents
