#include "core/base/notificatore.h"
#include "core/documents/percorsidocumenti.h"
#include "core/files/cartelle.h"
#include "core/files/servizifile.h"
#include "core/ui/ml_controlli.h"
#include "forms/registry/f_gestione_azienda.h"
#include "forms/registry/fr_aziendafatture.h"
#include "forms/registry/fr_aziendanumerodipendenti.h"
#include "forms/registry/fr_aziendapersone.h"
#include "forms/registry/fr_aziendaservizi.h"
#include "forms/registry/fr_aziendasopralluoghi.h"
#include "forms/registry/fr_aziendastabilimenti.h"
#include "records/company/azienda.h"
#include "services/salvaazienda.h"

#include <QFileInfo>

namespace vorkan::forms {

core::Esito TF_Azienda::Memorizza()
{
    controlliARecord();
    const QString nome = m_azienda.GetNOM_AZI();
    const bool rinomina = !m_nomeApertura.isEmpty() && m_nomeApertura != nome;
    const QString vecchiaCartella = rinomina ? core::CartellaAzienda(m_nomeApertura) : QString();
    const QString nuovaCartella = rinomina ? core::CartellaAzienda(nome) : QString();
    // A folder of that name would take the documents of another company: refused before
    // anything is written.
    if (rinomina && vecchiaCartella != nuovaCartella && QFileInfo::exists(nuovaCartella))
        return core::Esito::fallito(u"Esiste già la cartella documenti "_qs + nuovaCartella
                                    + u". Impossibile rinominare l'azienda."_qs);

    services::ListeAzienda liste{m_stabilimenti.get(),     m_sopralluoghi.get(), m_servizi.get(),
                                 m_numeroDipendenti.get(), m_fatture.get(),      {}};
    for (size_t i = 0; i < m_persone.size(); ++i)
        liste.persone.at(i) = m_persone.at(i).get();
    auto consentita = [this](QWidget *scheda) { return SchedaConsentita(m_tipoUtente, scheda->objectName()); };
    services::ListeDaSalvare salva;
    salva.sopralluoghi = consentita(m_sopralluoghiAzienda);
    salva.stabilimenti = consentita(m_siti);
    salva.servizi = consentita(m_serviziResi);
    salva.persone = consentita(m_personale);
    salva.numeroDipendenti = consentita(m_numeri);
    salva.fatture = consentita(m_fattureEmesse);
    const core::Esito esito = services::SalvaAziendaConListe(m_azienda, liste, salva);
    if (!esito)
        return esito;
    m_codiceAzienda = m_azienda.GetCOD_AZI();
    m_numeri->SetAzienda(m_codiceAzienda);
    m_fattureEmesse->SetAzienda(m_codiceAzienda);
    m_serviziResi->SetAzienda(m_codiceAzienda);
    m_sopralluoghiAzienda->SetAzienda(m_codiceAzienda);
    m_siti->SetAzienda(m_codiceAzienda);
    m_personale->SetAzienda(m_codiceAzienda);
    E_Codice->setText(QString::number(m_codiceAzienda));

    if (rinomina) {
        core::Informa(u"Il nome dell'azienda è stato cambiato e pertanto verrà cambiato anche il nome della "
                      u"cartella contenente i documenti"_qs);
        if (vecchiaCartella == nuovaCartella)
            m_nomeApertura = nome;
        else if (QFileInfo(vecchiaCartella).isDir()) {
            if (core::RinominaCartella(vecchiaCartella, nuovaCartella))
                m_nomeApertura = nome;
            else
                core::Errore(u"Impossibile rinominare la cartella documenti "_qs + vecchiaCartella);
        }
    }
    return core::Esito::riuscito();
}

} // namespace vorkan::forms
