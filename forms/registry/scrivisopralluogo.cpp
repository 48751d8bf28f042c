/*
 * Writes the company information sheet into a text editor, through the installed composer or,
 * while none is installed, through sostituto. The pointer is looked up at each call and not owned,
 * so a change of composer counts from the next sheet on.
 */
#include "forms/registry/scrivisopralluogo.h"

#include "core/files/cartelle.h"
#include "records/company/sopralluogo.h"

#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>

namespace vorkan::forms {

namespace {

ComposizioneSopralluogo *g_composizione = nullptr;

// Until the composer is there: the title and the notes, as the composer lays them out.
void sostituto(QTextEdit &editor, const records::TR_Azi_Sopralluogo &sopralluogo, int,
               const OpzioniSopralluogo &opzioni)
{
    QString titolo = core::LeggiTitoloSopralluogo();
    if (titolo.isEmpty())
        titolo = u"SCHEDA INFORMATIVA AZIENDALE"_qs;
    // With anno 2024 the default title becomes "SCHEDA INFORMATIVA AZIENDALE (ANNO 2024)"; year 0
    // stands for no year and adds nothing.
    if (opzioni.annoIntestazione && opzioni.anno != 0)
        titolo += u" (ANNO "_qs + QString::number(opzioni.anno) + u')';
    QTextCursor c(editor.document());
    c.movePosition(QTextCursor::End);
    QTextCharFormat carattere;
    carattere.setFontFamilies({u"Verdana"_qs});
    carattere.setFontPointSize(10);
    carattere.setFontWeight(opzioni.risparmioInchiostro ? QFont::Normal : QFont::Bold);
    QTextBlockFormat centrato;
    centrato.setAlignment(Qt::AlignHCenter);
    c.setBlockFormat(centrato);
    c.insertText(titolo, carattere);
    QTextBlockFormat giustificato;
    giustificato.setAlignment(Qt::AlignJustify);
    c.insertBlock(giustificato);
    // The second block makes a blank line between title and notes.
    c.insertBlock(giustificato);
    c.insertText(sopralluogo.GetNOT_SOP(), carattere);
    QTextCharFormat normale = carattere;
    normale.setFontWeight(QFont::Normal);
    // Ends on an empty paragraph of normal weight, so that text typed or inserted after the sheet
    // does not carry on in the bold of the notes.
    c.insertBlock(giustificato, normale);
}

} // namespace

void RegistraComposizioneSopralluogo(ComposizioneSopralluogo *implementazione) { g_composizione = implementazione; }

ComposizioneSopralluogo *GetComposizioneSopralluogo() { return g_composizione; }

void ScriviSopralluogo(QTextEdit &editor, const records::TR_Azi_Sopralluogo &sopralluogo, int tipoDocumento,
                       const OpzioniSopralluogo &opzioni)
{
    if (g_composizione)
        g_composizione->Scrivi(editor, sopralluogo, tipoDocumento, opzioni);
    else
        sostituto(editor, sopralluogo, tipoDocumento, opzioni);
}

} // namespace vorkan::forms
