#include "qxXMLDocument.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(qxXMLDocument, CreatedRootSavesAsItsEmptyElementTag) {
  qxXMLDocument document;
  ASSERT_TRUE(document.CreateDocument("Root").IsOK());
  std::string xml;
  ASSERT_TRUE(document.SaveToString(xml).IsOK());
  EXPECT_EQ(xml, "<Root/>");
}

TEST(qxXMLDocument, LoadsAStringAndHandsOutItsRoot) {
  qxXMLDocument document;
  ASSERT_TRUE(document.LoadFromString("<A><B>1</B></A>").IsOK());
  qxXMLElement root = document.GetRootElement();
  EXPECT_EQ(root.GetName(), "A");
  std::string b;
  EXPECT_TRUE(root.GetChildValue("B", b).IsOK());
  EXPECT_EQ(b, "1");
}

TEST(qxXMLDocument, RefusesADocumentTypeDeclaration) {
  qxXMLDocument document;
  EXPECT_EQ(document.LoadFromString("<!DOCTYPE A [<!ENTITY e SYSTEM \"file:///etc/hostname\">]><A>&e;</A>").GetValue(),
            1007000u);
  EXPECT_FALSE(document.GetRootElement().IsValid());
}

}  // namespace
