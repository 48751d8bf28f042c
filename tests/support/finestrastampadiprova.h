/*
 * Lets a test drive a print window without a real report behind it: the test sets testo and
 * avvertimenti, calls PSB_GeneraClick and reads the requests back from richieste. Options travel
 * between the window's controls and the TR_Stampe_Opzioni row named in the constructor, through
 * CaricaOpzioni and SalvaOpzioni. GeneraDocumentoEditor notes a request and then passes it to the
 * base class, whose own generation still runs.
 */
#pragma once

// A print-option window as the print windows are made: it composes a fixed text and
// keeps the common options in its print-options row. Records what reaches the generator.

#include "core/documents/widgets/f_neweditorrtf.h"
#include "core/ui/ml_controlli.h"
#include "records/company/stampeopzioni.h"
#include "records/widgets/opzionistampa.h"

#include <QApplication>
#include <QList>
#include <QTextEdit>
#include <QToolButton>

namespace vorkan::test {

class TF_StampaDiProva : public core::TF_NewEditorRTF
{
public:
    using core::TF_NewEditorRTF::RichiestaDocumento;

    explicit TF_StampaDiProva(int tipo, const QString &nomeStampa = u"STAMPA DI PROVA"_qs)
        : TF_NewEditorRTF(nullptr, tipo)
        , m_nomeStampa(nomeStampa)
    {
        ui.PSB_Esci->setEnabled(true);
    }

    void PSB_GeneraClick() override
    {
        TF_NewEditorRTF::PSB_GeneraClick();
        ui.JVRE_Doc->clear();
        ui.JVRE_Doc->hide();
        // Qt keeps override cursors on a stack, so this needs the matching restoreOverrideCursor
        // below; a return added between the two would leave the wait cursor on.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        ui.JVRE_Doc->setPlainText(testo);
        Avvertimenti() = avvertimenti;
        QApplication::restoreOverrideCursor();
        ui.JVRE_Doc->show();
        MostraAvvertimenti();
    }

    using core::TF_NewEditorRTF::AggiungiImmagineAudiogramma;
    using core::TF_NewEditorRTF::GetPercorsoDocumento;
    using core::TF_NewEditorRTF::GetPercorsoPrototipo;
    using core::TF_NewEditorRTF::GetPrototipoTrovato;
    using core::TF_NewEditorRTF::GetSenzaPrototipo;

    QString testo = u"Testo composto dalla stampa di prova"_qs;
    QStringList avvertimenti;
    QList<RichiestaDocumento> richieste;

protected:
    void CaricaOpzioni() override
    {
        TF_NewEditorRTF::CaricaOpzioni();
        records::TR_Stampe_Opzioni o;
        o.SetNome(m_nomeStampa);
        // With no stored row the controls stay as the base class left them.
        if (!o.Carica())
            return;
        records::MostraOpzioniStampa(o, *this);
        MLChB_SalvaDocumentoClick();
    }
    void SalvaOpzioni() override
    {
        // A failed load is ignored: the same object is then filled from the controls and saved,
        // whether or not the row was found.
        records::TR_Stampe_Opzioni o;
        o.SetNome(m_nomeStampa);
        (void)o.Carica();
        records::LeggiOpzioniStampa(*this, o);
        (void)o.Salva();
        TF_NewEditorRTF::SalvaOpzioni();
    }
    QString GeneraDocumentoEditor(const RichiestaDocumento &r) override
    {
        // Recorded before the base class runs, so the request is kept even if generation fails;
        // the list grows with each call and is not cleared here.
        richieste.append(r);
        return TF_NewEditorRTF::GeneraDocumentoEditor(r);
    }
    core::ComandiRapidi GetComandiRapidi() override
    {
        core::ComandiRapidi c = TF_NewEditorRTF::GetComandiRapidi();
        c.stampa = [this](QObject *) { PSB_StampaClick(); };
        return c;
    }

private:
    QString m_nomeStampa;
};

} // namespace vorkan::test
