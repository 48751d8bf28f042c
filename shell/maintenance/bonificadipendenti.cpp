/*
 * Cleans employees' names, moves their document folders to match, and finds, merges or trashes
 * folders that belong to nobody. Both long runs walk the companies and, inside each, its
 * employees, and rely on GetPercorsoDocumentiDipendente to say where an employee's folder is. The
 * name clean-up changes records and disk as it goes, while the orphan search just reads and fills
 * a list. The merge and trash functions then act on a single folder and write to the journal after
 * the disk operation has succeeded.
 */
#include "shell/maintenance/bonificadipendenti.h"

#include "core/base/codici.h"
#include "core/db/giornale.h"
#include "core/documents/percorsidocumenti.h"
#include "core/files/cartelle.h"
#include "core/files/servizifile.h"
#include "core/filters/filtri_azienda.h"
#include "core/filters/filtri_dipendente.h"
#include "records/company/azienda.h"
#include "records/employee_visit/dipendente.h"
#include "shell/maintenance/registro.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QSet>

namespace vorkan::shell {

using records::TR_Azienda;
using records::TR_Dipendente;
using records::TRL_Azienda;
using records::TRL_Dipendente;

namespace {

// Shortens a path for the log: with the root "/doc/", "/doc/acme/rossi" becomes "acme/rossi". A
// path outside the root comes back whole.
QString senzaRadice(const QString &percorso, const QString &radice)
{
    return percorso.startsWith(radice) ? percorso.mid(radice.size()) : percorso;
}

// Carica returns false both for an empty result and for a failure, so the error text decides:
// empty text means there was nothing to load and the run may go on.
bool caricaAziende(TRL_Azienda &aziende, QString &errore)
{
    if (aziende.Carica(core::TFiltroAzienda(), false))
        return true;
    errore = aziende.GetUltimoErrore();
    return errore.isEmpty(); // no company at all is not a failure
}

// Same convention as caricaAziende: a company without employees gives true and an empty list.
bool caricaDipendenti(const TR_Azienda &azienda, TRL_Dipendente &lista, QString &errore)
{
    core::TFiltroDipendente filtro;
    filtro.SetCOD_AZI(azienda.GetCOD_AZI());
    if (lista.Carica(filtro, u"NOM_DIP"_qs, false))
        return true;
    errore = lista.GetUltimoErrore();
    return errore.isEmpty();
}

// Brings paths to one form, without doubled or trailing separators and in lower case, so that set
// lookups match whatever the spelling on disk.
QString leggiVoce(const QString &percorso) { return QDir::cleanPath(percorso).toLower(); }

} // namespace

QString FileLogBonificaDipendenti(const QDateTime &ora)
{
    return core::GetCartellaTemp() + u"bonifica_dipendenti_e_cartelle_"_qs + ora.toString(u"yyyyMMdd_HHmmss"_qs)
        + u".log"_qs;
}

bool BonificaNomiDipendenti(QStringList &righe, const Avanzamento &avanzamento, QString &errore, core::Database *db)
{
    const QString documenti = core::GetCartellaDocumenti();
    TRL_Azienda aziende(db);
    if (!caricaAziende(aziende, errore))
        return false;
    const int totale = aziende.Conta();
    for (int a = 0; a < totale; ++a) {
        const auto *azienda = static_cast<const TR_Azienda *>(aziende.Elemento(a));
        TRL_Dipendente dipendenti(db);
        if (!caricaDipendenti(*azienda, dipendenti, errore))
            return false;
        for (int d = 0; d < dipendenti.Conta(); ++d) {
            auto *dip = static_cast<TR_Dipendente *>(dipendenti.Elemento(d));
            // Kept before any change, because the folder on disk still carries the name the
            // employee had at this point.
            const QString vecchio = dip->GetNOM_DIP();
            // Each test reads the value the one before left; a failed save is not fatal.
            const auto salva = [&](const QString &riga) {
                if (!core::SalvaRecord(dip, false, false))
                    qCWarning(registroManutenzione) << "employee" << dip->GetCOD_DIP() << dip->GetUltimoErrore();
                righe.append(riga);
            };
            // A working copy, since replace changes the string in place; the later tests read the
            // record again and so see this result.
            QString nome = dip->GetNOM_DIP();
            if (nome.contains(u"  "_qs)) {
                dip->SetNOM_DIP(nome.replace(u"  "_qs, u" "_qs));
                salva(u"Aggiornato il nominativo di "_qs + dip->GetNOM_DIP() + u" che presentava DOPPI SPAZZI"_qs);
            }
            if (dip->GetNOM_DIP().startsWith(u' ')) {
                dip->SetNOM_DIP(dip->GetNOM_DIP().mid(1));
                salva(u"Aggiornato il nominativo di "_qs + dip->GetNOM_DIP() + u" che presentava UNO SPAZIO DAVANTI"_qs);
            }
            if (dip->GetNOM_DIP().endsWith(u' ')) {
                dip->SetNOM_DIP(dip->GetNOM_DIP().chopped(1));
                salva(u"Aggiornato il nominativo di "_qs + dip->GetNOM_DIP()
                      + u" che presentava UNO SPAZIO ALLA FINE"_qs);
            }
            if (dip->GetCOGNOME().startsWith(u' ')) {
                dip->SetCOGNOME(dip->GetCOGNOME().mid(1));
                salva(u"Aggiornato il cognome di "_qs + dip->GetNOM_DIP() + u" che presentava UNO SPAZIO DAVANTI"_qs);
            }
            if (dip->GetCOGNOME().endsWith(u' ')) {
                dip->SetCOGNOME(dip->GetCOGNOME().chopped(1));
                salva(u"Aggiornato il cognome di "_qs + dip->GetNOM_DIP() + u" che presentava UNO SPAZIO ALLA FINE"_qs);
            }
            if (dip->GetNOME().startsWith(u' ')) {
                dip->SetNOME(dip->GetNOME().mid(1));
                salva(u"Aggiornato il nome di "_qs + dip->GetNOM_DIP() + u" che presentava UNO SPAZIO DAVANTI"_qs);
            }
            if (dip->GetNOME().endsWith(u' ')) {
                dip->SetNOME(dip->GetNOME().chopped(1));
                salva(u"Aggiornato il Nome di "_qs + dip->GetNOM_DIP() + u" che presentava UNO SPAZIO ALLA FINE"_qs);
            }
            // The two paths differ by the full name alone, as company and birth date are the same
            // in both. Changes to surname or first name therefore never move a folder.
            const QString da = core::GetPercorsoDocumentiDipendente(azienda->GetNOM_AZI(), vecchio, dip->GetDAT_NAS());
            const QString verso = core::GetPercorsoDocumentiDipendente(azienda->GetNOM_AZI(), dip->GetNOM_DIP(),
                                                                       dip->GetDAT_NAS());
            // An employee whose name kept its path, or who has no folder yet, needs no move.
            if (da != verso && QFileInfo(da).isDir()) {
                // rename(2) refuses an existing folder: then the entries are merged into it.
                const bool spostata =
                    QFileInfo::exists(verso) ? core::AccorpaCartella(da, verso) : core::RinominaCartella(da, verso);
                if (!spostata)
                    qCWarning(registroManutenzione) << "folder not moved completely" << da << verso;
                righe.append(u"Bonificate le cartelle : "_qs + senzaRadice(da, documenti) + u" -> "_qs
                             + senzaRadice(verso, documenti));
            }
        }
        // Progress counts companies, not employees, and is reported once a company's employees are
        // done.
        if (avanzamento)
            avanzamento(a + 1, totale);
    }
    return true;
}

bool ControlloCartelleOrfane(const QString &cartellaAziende, QList<CartellaOrfana> &cartelle,
                             const Avanzamento &avanzamento, QString &errore, core::Database *db)
{
    cartelle.clear();
    const auto passo = [&](int valore) {
        if (avanzamento)
            avanzamento(valore, 100);
    };
    // The closing separator makes radice.size() the exact length to cut when a relative path is
    // taken further down.
    const QString radice = QDir::cleanPath(cartellaAziende) + u'/';
    QSet<QString> aziendeSuDisco;
    // The direct children of the root are the company folders; they are collected so that they can
    // be taken out of the candidates.
    for (const QString &nome : QDir(radice).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden))
        aziendeSuDisco.insert(leggiVoce(radice + nome));
    passo(10);
    QStringList tutte;
    QDirIterator it(radice, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        tutte.append(QDir::cleanPath(it.next()));
    // QDirIterator promises no order, so the sort is what gives the caller its path order.
    tutte.sort();
    passo(20);
    // Company folders are not employee folders and would otherwise all be reported as orphans. The
    // paths in tutte are already clean, so lowering the case is enough to compare them.
    tutte.removeIf([&](const QString &c) { return aziendeSuDisco.contains(c.toLower()); });
    passo(33);

    // The folders that the employees in the database should have, in the form leggiVoce gives. It
    // must be complete before the comparison starts, which is why a failed load ends the search: a
    // missing employee would make his folder look like an orphan.
    QSet<QString> attese;
    TRL_Azienda aziende(db);
    if (!caricaAziende(aziende, errore))
        return false;
    for (int a = 0; a < aziende.Conta(); ++a) {
        const auto *azienda = static_cast<const TR_Azienda *>(aziende.Elemento(a));
        TRL_Dipendente dipendenti(db);
        if (!caricaDipendenti(*azienda, dipendenti, errore))
            return false;
        for (int d = 0; d < dipendenti.Conta(); ++d) {
            const auto *dip = static_cast<const TR_Dipendente *>(dipendenti.Elemento(d));
            attese.insert(leggiVoce(core::GetPercorsoDocumentiDipendente(azienda->GetNOM_AZI(), dip->GetNOM_DIP(),
                                                                         dip->GetDAT_NAS())));
        }
        // This phase covers 33 to 66 per cent: with three companies the steps are 44, 55 and 66.
        // The division is reached only when there is at least one company.
        passo(33 + (a + 1) * 33 / aziende.Conta());
    }
    for (int i = 0; i < tutte.size(); ++i) {
        const QString &c = tutte.at(i);
        if (!attese.contains(c.toLower())) {
            // For the root "/doc/" and the folder "/doc/acme/rossi/2020", relativo is
            // "acme/rossi/2020" and barra is 4, which gives the company "acme" and the employee
            // text "rossi2020". The original spelling is kept here, as lower case serves the
            // comparison alone.
            const QString relativo = c.mid(radice.size());
            const qsizetype barra = relativo.indexOf(u'/');
            CartellaOrfana o;
            o.azienda = relativo.left(barra);
            o.dipendente = relativo.mid(barra + 1).remove(u'/');
            o.percorso = c + u'/';
            o.voci = core::ContaVociCartella(c);
            cartelle.append(o);
        }
        passo(66 + (i + 1) * 34 / int(tutte.size()));
    }
    passo(100);
    return true;
}

bool DestinazioneAccorpamentoValida(const QString &cartellaAzienda, const QString &origine,
                                    const QString &destinazione)
{
    // Cleaning also resolves "..", so "/doc/acme/../beta" is judged as "/doc/beta" and refused for
    // the company "/doc/acme".
    const QString azienda = QDir::cleanPath(cartellaAzienda);
    const QString d = QDir::cleanPath(destinazione);
    // The separator after the company path keeps out siblings that share its beginning:
    // "/doc/acme2/x" does not pass for "/doc/acme". The empty text is tested on the raw argument,
    // before the disk is asked.
    return !destinazione.isEmpty() && d != azienda && d != QDir::cleanPath(origine) && QFileInfo(d).isDir()
        && d.startsWith(azienda + u'/');
}

bool AccorpaCartelleDipendente(const QString &origine, const QString &destinazione, core::Database *db)
{
    // A merge that did not complete returns here, so it leaves no journal row even if some entries
    // were moved.
    if (!core::AccorpaCartella(origine, destinazione))
        return false;
    core::ScriviGiornale(core::OperazioneGiornale::AccorpamentoCartelleDipendente,
                         u"Accorpamento cartelle dipendente"_qs,
                         u"old : "_qs + origine + u" - new "_qs + destinazione, db);
    return true;
}

bool CancellaCartellaDipendente(const QString &cartella, core::Database *db)
{
    // Cleaning drops the final separator that CartellaOrfana::percorso carries; the journal row
    // keeps the path as it was passed.
    if (!core::SpostaNelCestino(QDir::cleanPath(cartella)))
        return false;
    core::ScriviGiornale(core::OperazioneGiornale::CancellazioneCartelleDipendente,
                         u"Cancellazione cartelle dipendente"_qs, cartella, db);
    return true;
}

} // namespace vorkan::shell
