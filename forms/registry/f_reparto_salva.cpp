#include "core/db/database.h"
#include "core/db/myrecord.h"
#include "core/db/ripristinosalvataggio.h"
#include "core/ui/dialogocaricamentoincorso.h"
#include "forms/registry/dialogoconferma.h"
#include "forms/registry/f_reparto.h"
#include "records/company/mansionireparto.h"
#include "records/company/reparto.h"

#include <initializer_list>

namespace vorkan::forms {

using namespace records;

bool TF_Reparto::SalvaReparto()
{
    core::TDialogCaricamentoInCorso::Apri(0, u"Salvataggio dati in corso"_qs);
    LeggiDati();
    QString errore;
    const bool ok = salvaInUnita(errore);
    core::TDialogCaricamentoInCorso::Chiudi();
    if (!ok)
        MostraErroreMemorizzazione(errore);
    return ok;
}

bool TF_Reparto::salvaInUnita(QString &errore)
{
    core::Database *db = m_reparto.GetDatabase();
    const int codicePrima = m_reparto.GetCOD_REP();
    const std::initializer_list<core::TMyRecordList *> liste{m_mansioni.get(), m_programma.get(), m_rischi.get(),
                                                             m_vaccinazioni.get(), m_descrizioni.get()};
    bool ok = false;
    {
        core::UnitOfWork unita(db);
        // Declared after the unit: a rollback gives every record back its state and keys.
        core::RipristinoSalvataggio ripristino(unita);
        ripristino.Ricorda(&m_reparto);
        for (const core::TMyRecordList *l : liste)
            ripristino.RicordaLista(*l);

        ok = core::SalvaRecord(&m_reparto, false, true);
        if (!ok)
            errore = m_reparto.GetUltimoErrore();
        const int codice = m_reparto.GetCOD_REP();
        core::TFiltroReparto filtro;
        filtro.SetCodice(m_codiceReparto);
        // A department stored before loses its rows first; each list's rows then go in anew.
        auto salva = [&](auto &lista, const QString &didascalia) {
            if (!ok)
                return;
            core::TDialogCaricamentoInCorso::ImpostaTesti(didascalia, {}, {});
            if (m_codiceReparto != 0) {
                std::remove_reference_t<decltype(lista)> memorizzate(db);
                if (!memorizzate.EliminaPerReparto(filtro) && !memorizzate.GetUltimoErrore().isEmpty()) {
                    errore = memorizzate.GetUltimoErrore();
                    ok = false;
                    return;
                }
            }
            for (int i = 0; i < lista.Conta(); ++i) {
                auto *r = lista.Elemento(i);
                r->SetStato(core::tstrInsert);
                r->SetCOD_REP(codice);
                if (!core::SalvaRecord(r, false, false)) {
                    errore = r->GetUltimoErrore();
                    ok = false;
                    return;
                }
            }
        };
        salva(*m_mansioni, u"Salvataggio dati mansioni del reparto"_qs);
        salva(*m_programma, u"Salvataggio dati protocolli del reparto"_qs);
        salva(*m_rischi, u"Salvataggio dati rischi del reparto"_qs);
        salva(*m_vaccinazioni, u"Salvataggio dati vaccinazioni del reparto"_qs);
        salva(*m_descrizioni, u"Salvataggio dati ult. descrizioni del reparto"_qs);
        if (ok && unita.Fallita()) {
            ok = false;
            errore = unita.Errore();
        }
        if (ok && !unita.Commit()) {
            ok = false;
            errore = unita.Errore();
        }
    }
    if (!ok) {
        // The rows keep the window's key, with which the commands find them.
        m_reparto.SetCOD_REP(codicePrima);
        for (core::TMyRecordList *l : liste)
            for (int i = 0; i < l->Conta(); ++i)
                dynamic_cast<TR_RigaMansioneReparto &>(*l->Elemento(i)).SetCOD_REP(m_codiceReparto);
    }
    return ok;
}

} // namespace vorkan::forms
