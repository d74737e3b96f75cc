/*
 * Puts together the text that offers an origin: what cannot be held, the losses listed, then the
 * origin to subtract; asking it is left to the caller.
 */
#include "ui/OriginQuestion.h"

#include "files/QuadripoleList.h"

QString OriginQuestion(const QString& what, const std::vector<std::string>& lost, const TOrigin& origin,
                       const QString& each) {
    return "The program holds coordinates in single precision, which cannot hold these " + what +
           " within 0.001 m:\n" + QString::fromStdString(DescribeProblems(lost)) +
           "\n\nSubtract the origin " + QString::fromStdString(OriginText(origin)) + " from every " + each +
           "?";
}
