// Help topics as rich text. A link's target is the title of a topic.
#pragma once

#include <QString>

#include "platform/framework/help.h"

QString TopicPage(const HelpTopic& topic);
// Every topic with its first sentence.
QString IndexPage();
