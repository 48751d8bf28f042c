/*
 * Turns a spreadsheet template into a finished list: Apri makes the working copy and opens it in
 * m_excel, the caller fills its cells, and Concludi saves and shows it. Apri also starts the watch
 * on reads held in m_letture, which Concludi consults and then drops, so the calls belong in that
 * order.
 */
#include "documents/output/elenchi/foglioprototipo.h"

#include "core/base/notificatore.h"
#include "core/documents/catalogoprototipi.h"
#include "core/documents/esportazioni.h"
#include "core/files/cartelle.h"
#include "core/files/servizifile.h"
#include "documents/output/office/cacheprototipi.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>

namespace vorkan::documents {

bool CopiaPrototipoExcel::Apri(const QString &nome)
{
    m_letture = std::make_unique<core::ControlloLetture>();
    const core::VocePrototipo *voce = core::VoceCatalogo(nome, core::FormatoPrototipo::Foglio);
    // A name the catalogue doesn't list is still searched for, as a plain file name with .XLS
    // added.
    const core::EsitoPrototipo prototipo = voce ? core::CercaPrototipo(*voce) : core::CercaPrototipo(nome + u".XLS"_qs);
    if (!prototipo.ok) {
        core::Informa(u"File del prototipo non trovato."_qs);
        return false;
    }
    QString moderno;
    m_percorso = core::GetCartellaTemp() + nome + u".xlsx"_qs;
    // QFile::copy refuses to overwrite, so a copy left by an earlier run has to go first; if it
    // can't be removed, the copy below fails and its message is shown.
    if (QFile::exists(m_percorso))
        QFile::remove(m_percorso);
    if (!PrototipoModerno(prototipo.percorso, moderno) || !QFile::copy(moderno, m_percorso)) {
        core::Informa(u"Problemi nella copia del file prototipo al file destinazione."_qs);
        return false;
    }
    // The copy of a read-only template stays writable.
    QFile(m_percorso).setPermissions(QFile(m_percorso).permissions() | QFileDevice::WriteOwner);
    if (!core::AttendiFileLibero(m_percorso, 10000, true)) {
        core::Informa(kErroreElaborazioneExcel + u"il file "_qs + m_percorso + u" è in uso."_qs);
        return false;
    }
    if (const core::Esito e = m_excel.Create(m_percorso); !e) {
        core::Informa(kErroreElaborazioneExcel + e.messaggio);
        return false;
    }
    return true;
}

void CopiaPrototipoExcel::Concludi(core::Esito scrittura)
{
    // The reads are asked about before m_letture is dropped. When the writing itself has failed,
    // that failure is the one shown further down.
    if (const core::Esito letture = core::ControlloLetture::PrimaDiScrivere(); scrittura && !letture) {
        m_letture.reset();
        // The working copy goes too: nothing of a sheet made on a failed read stays.
        QFile::remove(m_percorso);
        core::Informa(letture.messaggio);
        return;
    }
    m_letture.reset();
    // The outcome of the save replaces that of the writing, so the one branch below reports either
    // failure.
    if (scrittura)
        scrittura = m_excel.Salva();
    if (!scrittura) {
        core::Informa(kErroreElaborazioneExcel + scrittura.messaggio);
        return;
    }
    core::ApriFileQuandoLibero(m_percorso);
}

// Cella(2, 5) gives "C5". The column becomes a single letter, so it must lie between 0 and 25; the
// row is used as given, counted from 1 as the spreadsheet does.
QString Cella(int colonna, int riga) { return QString(QChar(u'A' + colonna)) + QString::number(riga); }

// 3 May 2024 becomes '03/05/2024; an invalid date leaves the apostrophe alone.
QString DataTesto(const QDate &data) { return u'\'' + data.toString(u"dd/MM/yyyy"_qs); }

} // namespace vorkan::documents
