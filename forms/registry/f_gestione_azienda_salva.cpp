#include "core/base/interruttori.h"
#include "core/base/notificatore.h"
#include "core/db/ripristinosalvataggio.h"
#include "core/files/cartelle.h"
#include "core/files/servizifile.h"
#include "core/ui/ml_controlli.h"
#include "forms/registry/campiform.h"
#include "forms/registry/dialogoconferma.h"
#include "forms/registry/f_gestione_azienda.h"
#include "records/company/azienda.h"
#include "records/company/fatture.h"
#include "records/company/numerodipendenti.h"
#include "records/company/persone.h"
#include "records/company/reparto.h"
#include "records/company/riepilogoazienda.h"
#include "records/company/servizi.h"
#include "records/company/sopralluogo.h"
#include "records/company/stabilimento.h"

#include <QDir>
#include <QFileInfo>

#include <vector>

namespace vorkan::forms {

namespace {

// The person kinds in the order the save writes them.
constexpr std::array<int, 7> kOrdinePersone{1, 7, 2, 6, 3, 4, 5};

template<class L> auto righe(L &lista)
{
    std::vector<std::remove_pointer_t<decltype(lista.Elemento(0))> *> out;
    out.reserve(size_t(lista.Conta()));
    for (int i = 0; i < lista.Conta(); ++i)
        out.push_back(lista.Elemento(i));
    return out;
}

} // namespace

QString TF_Azienda::cartellaAzienda(const QString &nome)
{
    return core::GetCartellaDocumenti() + u"aziende/"_qs + core::PulisciNomeFile(nome) + u'/';
}

bool TF_Azienda::SalvaAzienda()
{
    controlliARecord();
    const QString nome = m_azienda.GetNOM_AZI();
    const bool rinomina = !m_nomeApertura.isEmpty() && m_nomeApertura != nome;
    const QString vecchiaCartella = rinomina ? cartellaAzienda(m_nomeApertura) : QString();
    const QString nuovaCartella = rinomina ? cartellaAzienda(nome) : QString();
    // A folder of that name would take the documents of another company: refused before
    // anything is written.
    if (rinomina && vecchiaCartella != nuovaCartella && QFileInfo::exists(nuovaCartella)) {
        core::MostraMessaggio(u"Esiste già la cartella documenti "_qs + nuovaCartella
                                  + u". Impossibile rinominare l'azienda."_qs,
                              {core::mbOk}, core::TipoMessaggio::Informazioni);
        return false;
    }

    // A company with no site gets its registered office as main site.
    records::TR_Azi_Stabilimento *principale = nullptr;
    if (m_stabilimenti->Conta() == 0) {
        auto sito = std::make_unique<records::TR_Azi_Stabilimento>(core::tstrInsert, m_azienda.GetDatabase());
        sito->SetDES_STA(QString::fromUtf16(records::TR_Azi_Stabilimento::NomeStabilimentoPrincipale));
        sito->SetCOM_STA(m_azienda.GetCOM_LEG());
        sito->SetPRO_STA(m_azienda.GetPRO_LEG());
        sito->SetCAP_STA(m_azienda.GetCAP_LEG());
        sito->SetIND_STA(m_azienda.GetIND_LEG());
        sito->SetTEL_STA(m_azienda.GetTEL_AZI());
        principale = sito.get();
        m_stabilimenti->Aggiungi(std::move(sito));
    }

    QString errore;
    if (!salvaInUnita(errore)) {
        // The main site is made again from the office as it will then be.
        if (principale)
            TogliDallaLista(*m_stabilimenti, principale);
        MostraErroreMemorizzazione(errore);
        return false;
    }
    E_Codice->setText(QString::number(m_codiceAzienda));

    if (rinomina) {
        core::MostraMessaggio(u"Il nome dell'azienda è stato cambiato e pertanto verrà cambiato anche il nome della "
                              u"cartella contenente i documenti"_qs,
                              {core::mbOk}, core::TipoMessaggio::Informazioni);
        if (vecchiaCartella == nuovaCartella)
            m_nomeApertura = nome;
        else if (QFileInfo(vecchiaCartella).isDir()) {
            if (core::RinominaCartella(vecchiaCartella, nuovaCartella))
                m_nomeApertura = nome;
            else
                core::MostraMessaggio(u"Impossibile rinominare la cartella documenti "_qs + vecchiaCartella,
                                      {core::mbOk}, core::TipoMessaggio::Errore);
        }
    }
    return true;
}

bool TF_Azienda::salvaInUnita(QString &errore)
{
    core::Database *db = m_azienda.GetDatabase();
    core::UnitOfWork lavoro(db);
    // Declared after the unit: a rollback gives every record back its state and keys.
    core::RipristinoSalvataggio ripristino(lavoro);
    ripristino.Ricorda(&m_azienda);
    ripristino.RicordaLista(*m_stabilimenti);
    ripristino.RicordaLista(*m_sopralluoghi);
    ripristino.RicordaLista(*m_servizi);
    ripristino.RicordaLista(*m_numeroDipendenti);
    ripristino.RicordaLista(*m_fatture);
    for (const auto &p : m_persone)
        ripristino.RicordaLista(*p);

    auto fallita = [&](const QString &motivo) {
        errore = motivo.isEmpty() ? lavoro.Errore() : motivo;
        lavoro.Rollback();
        return false;
    };
    const bool primoSalvataggio = m_codiceAzienda == 0;
    auto consentita = [this](QWidget *scheda) { return SchedaConsentita(m_tipoUtente, scheda->objectName()); };

    if (!core::SalvaRecord(&m_azienda, false, true))
        return fallita(m_azienda.GetUltimoErrore());
    const int codice = m_azienda.GetCOD_AZI();

    if (consentita(TS_Sopralluoghi) && !m_sopralluoghi->SalvaPerAzienda(codice))
        return fallita(m_sopralluoghi->GetUltimoErrore());
    const records::DataRiepilogo ultimo = records::AggiornaDataUltimoSopralluogoAzienda(codice, true, {}, db);
    if (!ultimo)
        return fallita(ultimo.errore);
    const records::DataRiepilogo scadenza =
        records::AggiornaDataUltimaScadenzaSopralluogoAzienda(codice, true, {}, db);
    if (!scadenza)
        return fallita(scadenza.errore);
    if (ultimo.data.isValid())
        m_azienda.SetDAT_ULT_SOP(ultimo.data);
    if (scadenza.data.isValid())
        m_azienda.SetDAT_ULT_SCA_SOP(scadenza.data);

    if (consentita(TS_Stabilimenti) || primoSalvataggio) {
        for (int i = 0; i < m_stabilimenti->Conta(); ++i) {
            records::TR_Azi_Stabilimento *sito = m_stabilimenti->Elemento(i);
            if (sito->GetStato() != core::tstrInsert && sito->GetStato() != core::tstrUpdate)
                continue;
            sito->SetCOD_AZI(codice);
            if (!core::SalvaRecord(sito, false, false))
                return fallita(sito->GetUltimoErrore());
        }
    }
    if (consentita(TS_Servizi) && !m_servizi->SalvaPerAzienda(codice))
        return fallita(m_servizi->GetUltimoErrore());
    if (consentita(TS_Persone)) {
        std::vector<records::TR_Azi_Persone *> persone;
        for (int tipo : kOrdinePersone) {
            const auto r = righe(Persone(tipo));
            persone.insert(persone.end(), r.begin(), r.end());
        }
        records::TRL_Azi_Persone lista(db);
        if (!lista.SostituisciPerAzienda(codice, persone))
            return fallita(lista.GetUltimoErrore());
    }
    if (consentita(TS_NrDip)) {
        records::TRL_Azi_Nr_Dip lista(db);
        if (!lista.SostituisciPerAzienda(codice, righe(*m_numeroDipendenti)))
            return fallita(lista.GetUltimoErrore());
    }
    if (consentita(TS_Fatture)) {
        records::TRL_Azi_Fattura lista(db);
        if (!lista.SostituisciPerAzienda(codice, righe(*m_fatture)))
            return fallita(lista.GetUltimoErrore());
    }

    if (primoSalvataggio && m_stabilimenti->Conta() == 1) {
        records::TR_Reparto reparto(core::tstrInsert, db);
        reparto.SetDES_REP(core::IsClienteCorvasi() ? u"-"_qs : u"REPARTO UNICO"_qs);
        reparto.SetCOD_AZI(codice);
        reparto.SetCOD_STA(m_stabilimenti->Elemento(0)->GetCOD_STA());
        if (!core::SalvaRecord(&reparto, false, false))
            return fallita(reparto.GetUltimoErrore());
    }
    if (!lavoro.Commit())
        return fallita(lavoro.Errore());
    m_codiceAzienda = codice;
    return true;
}

} // namespace vorkan::forms
