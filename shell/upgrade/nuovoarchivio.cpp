#include "shell/upgrade/nuovoarchivio.h"

#include "core/base/orologio.h"
#include "core/db/database.h"
#include "core/files/cartelle.h"
#include "core/files/segreti.h"
#include "core/identity/impostazioni_installazione.h"
#include "core/identity/utenti.h"
#include "shell/upgrade/nuovodatabase.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace vorkan::shell {

namespace {

// A user's password stays valid this many days before the login asks for a new one.
constexpr int kGiorniValiditaPassword = 365;

QString PercorsoArchivio(const DatiNuovoArchivio &d)
{
    return core::AggiungiBackslash(d.cartella) + d.nome + u".fdb"_qs;
}

// The first administrator and, for the installation's archive, its key file.
core::Esito CompletaArchivio(core::Database &db, const DatiNuovoArchivio &d)
{
    core::UnitOfWork lavoro(&db);
    core::TR_Utenti amministratore(core::tstrInsert, &db);
    amministratore.SetNOM_UTE(d.amministratore);
    if (!amministratore.ImpostaPassword(d.password))
        return core::Esito::fallito(u"Impossibile calcolare l'hash della password."_qs);
    amministratore.SetAMM_UTE(core::tuAmministratore);
    amministratore.SetATTIVO(true);
    amministratore.SetMOD_PSW(core::Oggi().startOfDay());
    amministratore.SetGG_PSW(kGiorniValiditaPassword);
    if (!core::SalvaRecord(&amministratore, true, false))
        return core::Esito::fallito(amministratore.GetUltimoErrore());
    if (!lavoro.Commit())
        return core::Esito::fallito(lavoro.Errore());
    return d.installazione ? core::CreaFileChiave() : core::Esito::riuscito();
}

} // namespace

QStringList ProblemiNuovoArchivio(const DatiNuovoArchivio &d)
{
    QStringList problemi;
    static const QRegularExpression kNome(u"^[A-Za-z0-9][A-Za-z0-9 _.-]*$"_qs);
    if (!kNome.match(d.nome).hasMatch() || d.nome.contains(u".."_qs))
        problemi.append(u"* Il nome dell'archivio può contenere solo lettere, cifre, spazi, punti, trattini e "
                        "sottolineature."_qs);
    if (d.cartella.isEmpty() || !QDir(d.cartella).exists())
        problemi.append(u"* La cartella dell'archivio non esiste."_qs);
    else if (problemi.isEmpty() && QFileInfo::exists(PercorsoArchivio(d)))
        problemi.append(u"* Esiste già un archivio con questo nome."_qs);
    if (d.titolare.trimmed().isEmpty())
        problemi.append(u"* Indicare il nome del titolare."_qs);
    if (d.amministratore.trimmed().isEmpty() || d.amministratore.size() > core::TR_Utenti::LunghezzaNome)
        problemi.append(u"* Indicare il nome dell'amministratore (al massimo 10 caratteri)."_qs);
    if (d.password.isEmpty() || d.conferma.isEmpty())
        problemi.append(u"* Impostare sia la password che la conferma."_qs);
    else if (d.password != d.conferma)
        problemi.append(u"* La password non corrisponde a quella della conferma."_qs);
    return problemi;
}

core::Esito CreaNuovoArchivio(const DatiNuovoArchivio &d)
{
    if (const QStringList problemi = ProblemiNuovoArchivio(d); !problemi.isEmpty())
        return core::Esito::fallito(u"L'archivio non può essere creato, effettuare i seguenti controlli:\r\n"_qs
                                    + problemi.join(u"\r\n"_qs) + u"\r\n"_qs);
    const QString percorso = PercorsoArchivio(d);
    OpzioniNuovoDatabase opzioni;
    const QString root = core::GetCartellaRoot();
    opzioni.cartellaSchema = d.cartellaSchema.isEmpty() ? root + u"schema/base"_qs : d.cartellaSchema;
    opzioni.cartellaDati = d.cartellaDati.isEmpty() ? root + u"data"_qs : d.cartellaDati;
    opzioni.nomeStudio = d.titolare.trimmed();
    opzioni.forcedWrites = d.forcedWrites;
    if (core::Esito e = CreaNuovoDatabase(percorso, opzioni); !e)
        return e;

    core::Esito esito;
    {
        core::Database db;
        core::fb::ParametriConnessione p;
        p.database = percorso;
        db.SetParametri(p);
        esito = db.Open();
        if (esito) {
            try {
                esito = CompletaArchivio(db, d);
            } catch (const core::fb::Error &e) {
                esito = core::Esito::fallito(e.messaggio());
            }
        }
    }
    // The switches and the headers read the owner from the installation's settings.
    if (esito && d.installazione)
        esito = core::ImpostaNomeTitolareSeAssente(opzioni.nomeStudio);
    if (!esito) {
        QFile::remove(percorso);
        return core::Esito::fallito(u"Errori occorsi durante la creazione dell'archivio:\r\n"_qs + esito.messaggio,
                                    esito.dettagli);
    }
    return esito;
}

} // namespace vorkan::shell
