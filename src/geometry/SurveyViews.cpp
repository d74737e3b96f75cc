/*
 * Copies the document at construction, once per surveyed view, so later edits to it do not reach
 * those copies.
 */
#include "geometry/SurveyViews.h"

TSurveyViews::TSurveyViews(const TSequence& document) : Document(&document) {}

TSurveyViews::TSurveyViews(const TSequence& document, const TSurveyedLayout& layout)
    : Document(&document), StandingCopy(SurveyedDocument(document, layout, TSiteView::Surveyed)) {
    if (layout.Line) {
        ProfileCopy = SurveyedDocument(document, layout, TSiteView::Profile);
    }
}
