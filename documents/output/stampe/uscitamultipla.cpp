#include "documents/output/stampe/uscitamultipla.h"

#include "core/base/globali.h"
#include "core/base/notificatore.h"
#include "core/base/orologio.h"
#include "core/identity/catalogodocumenti.h"
#include "core/identity/ricerche.h"
#include "records/employee_visit/dipendente.h"
#include "records/employee_visit/visita.h"
#include "core/files/cartelle.h"
#include "core/files/servizifile.h"
#include "documents/composer/recordvisita.h"
#include "documents/output/office/documentoword.h"
#include "documents/output/office/libreoffice.h"

#include <QDir>
#include <QFile>

namespace vorkan::documents {

using core::Esito;

QString TitoloMultipla(int tipo, bool conPeriodo, const QDate &da, const QDate &a)
{
    const auto giorno = [](const QDate &d) { return d.toString(u"ddMMyyyy"_qs); };
    const QString periodo = conPeriodo ? u" - PERIODO DAL "_qs + giorno(da) + u" AL "_qs + giorno(a) : u" -"_qs;
    return core::GetTitoloDocumento(tipo, false, false, 0, true) + u" MULTIPLA"_qs + periodo + u" STAMPATO IL "_qs
        + giorno(core::Oggi());
}

QString NomeVisitaMultipla(const records::TR_Visita &visita)
{
    const auto dipendente = CaricaDipendente(visita.GetDatabase(), visita.GetCOD_DIP());
    const QString nome = dipendente ? dipendente->GetNOM_DIP() : u"Dipendente "_qs + QString::number(visita.GetCOD_DIP());
    return nome + u" visita del "_qs + visita.GetDAT_VIS().toString(u"dd/MM/yyyy"_qs);
}

bool DocumentoMultiplo::Escluso(const QString &nome, QStringList &avvisi) const
{
    if (!m_letture.Fallita())
        return false;
    avvisi << nome + u": "_qs + m_letture.Messaggio();
    return true;
}

Esito FallitoMultipla(const QString &testo, const QString &dettagli)
{
    core::Errore(testo, dettagli);
    return Esito::fallito(testo, dettagli);
}

Esito AziendaMultiplaAccessibile(int codiceAzienda)
{
    if (codiceAzienda == 0 || core::UtentePuoAccedereAzienda(core::UtenteCorrente, codiceAzienda))
        return Esito::riuscito();
    return FallitoMultipla(core::MessaggioAccessoNonAbilitato);
}

Esito DestinazioneMultipla(const QString &cartella, const QString &nome, bool pdf, QString &destinazione)
{
    destinazione = cartella + nome + (pdf ? u".PDF"_qs : core::GetEstensioneDocumento(1));
    if (nome.isEmpty() || !core::IsSottoRadice(cartella, destinazione) || !QDir().mkpath(cartella))
        return FallitoMultipla(u"Il documento non può essere scritto in "_qs + destinazione);
    return Esito::riuscito();
}

Esito ScriviMultipla(TDocumentoWord &word, const QString &cartellaLavoro, const QString &destinazione, bool pdf)
{
    const QString docx = QDir(cartellaLavoro).filePath(u"documento.docx"_qs);
    if (Esito e = word.Salva(docx); !e)
        return FallitoMultipla(u"Sono occorsi i seguenti errori: "_qs + e.messaggio, e.dettagli);
    QFile::remove(destinazione);
    QStringList log;
    if (pdf) {
        if (Esito e = ConvertiDocumento(docx, destinazione, FormatoConversione::Pdf); !e)
            return FallitoMultipla(u"Sono occorsi i seguenti errori: "_qs + e.messaggio, e.dettagli);
    } else if (!core::CopiaFile(docx, destinazione, log)) {
        return FallitoMultipla(u"Il documento "_qs + destinazione + u" non è stato scritto."_qs, log.join(u'\n'));
    }
    return Esito::riuscito();
}

RaccoltaAvvisi::RaccoltaAvvisi()
    : m_precedente(core::GetNotificatore())
{
    core::RegistraNotificatore(this);
}

RaccoltaAvvisi::~RaccoltaAvvisi() { core::RegistraNotificatore(m_precedente); }

int RaccoltaAvvisi::MostraMessaggio(const QString &messaggio, const QList<int> &pulsanti, core::TipoMessaggio tipo,
                                    const QString &dettagli, bool espandiDettagli)
{
    if (pulsanti.size() <= 1 && tipo != core::TipoMessaggio::Domanda) {
        m_avvisi << messaggio;
        return core::mbOk;
    }
    // Restored for the question, so that what it shows in turn is not kept.
    core::RegistraNotificatore(m_precedente);
    const int risposta = core::MostraMessaggio(messaggio, pulsanti, tipo, dettagli, espandiDettagli);
    core::RegistraNotificatore(this);
    return risposta;
}

void ConcludiMultipla(QStringList avvertimenti, bool messaggio)
{
    // Once for the batch, as a single print shows its own.
    avvertimenti.removeDuplicates();
    if (!avvertimenti.isEmpty())
        core::MostraMessaggio(u"ATTENZIONE sono stati rilevati avvertimenti importanti:\n\n"_qs
                                  + avvertimenti.join(u'\n'),
                              {core::mbOk}, core::TipoMessaggio::Informazioni);
    if (messaggio)
        core::MostraMessaggio(u"Salvataggio effettuato con successo."_qs, {core::mbOk},
                              core::TipoMessaggio::Informazioni);
}

} // namespace vorkan::documents
